--- The sample's captions, in Chinese and in English. The player's choice is kept across runs.
local text = {}

local SETTING = "sample.language"

local captions = {
    zh = {
        login = "登录",
        nameHint = "请输入角色名",
        enter = "进入游戏",
        language = "English",
        needName = "请先输入角色名",
        checkingAccount = "正在验证账号…",
        connecting = "正在连接服务器…",
        entering = "正在进入游戏…",
        accountRefused = "账号验证失败（%s）",
        serviceUnreachable = "无法连接账号服务，请稍后再试",
        serverUnreachable = "无法连接游戏服务器：%s",
        disconnected = "与服务器的连接已断开",
        level = "等级 %d",
        board = "公 告",
        noNotice = "暂无公告",
        logout = "退出登录",
        version = "版本 %s",
        soundPage = "声音",
        joystickPage = "摇杆",
        guidePage = "新手引导",
        carouselPage = "轮播",
        wheelPage = "转盘",
        tweensPage = "动效",
        toastsPage = "提示",
    },
    en = {
        login = "Log in",
        nameHint = "Your hero's name",
        enter = "Enter",
        language = "中文",
        needName = "Please enter a name first",
        checkingAccount = "Checking the account…",
        connecting = "Connecting to the server…",
        entering = "Entering the world…",
        accountRefused = "The account was refused (%s)",
        serviceUnreachable = "The account service cannot be reached; try again later",
        serverUnreachable = "The game server cannot be reached: %s",
        disconnected = "The connection to the server was lost",
        level = "Level %d",
        board = "NOTICE",
        noNotice = "Nothing new today",
        logout = "Log out",
        version = "Version %s",
        soundPage = "Sound",
        joystickPage = "Stick",
        guidePage = "Tutorial",
        carouselPage = "Carousel",
        wheelPage = "Wheel",
        tweensPage = "Motion",
        toastsPage = "Toasts",
    },
}

--- "zh" or "en".
function text.language()
    local stored = LocalCacheUtility.GetString(SETTING)
    return captions[stored] and stored or "zh"
end

--- Switches to the other language, and keeps the choice.
function text.toggleLanguage()
    LocalCacheUtility.SaveString(SETTING, text.language() == "zh" and "en" or "zh")
end

--- The caption `key` in the current language, formatted with the remaining arguments.
function text.get(key, ...)
    local caption = captions[text.language()][key] or error("no caption " .. key)
    return select("#", ...) > 0 and caption:format(...) or caption
end

return text
