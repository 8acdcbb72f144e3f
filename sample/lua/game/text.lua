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
        back = "返回",
        bagPage = "背包",
        bagTitle = "背 包",
        bagSummary = "共 %d 格",
        bagTop = "顶部",
        bagEnd = "底部",
        bagDetail = "%s · 数量 %d\n第 %d 格",
        rarity1 = "普通",
        rarity2 = "优秀",
        rarity3 = "精良",
        rarity4 = "史诗",
        rarity5 = "传说",
        item_sword = "青锋剑",
        item_shield = "玄铁盾",
        item_potion_red = "回血药",
        item_potion_blue = "回蓝药",
        item_gem_green = "翡翠",
        item_gem_purple = "紫晶",
        item_coin = "金币",
        item_star = "星辰碎片",
        item_scroll = "传送卷轴",
        item_ring = "金戒指",
        item_herb = "灵草",
        item_key = "宝箱钥匙",
        item_crystal = "冰晶",
        item_heart = "同心结",
        item_ore = "玄铁矿",
        item_book = "技能书",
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
        back = "Back",
        bagPage = "Bag",
        bagTitle = "BAG",
        bagSummary = "%d slots",
        bagTop = "Top",
        bagEnd = "End",
        bagDetail = "%s · %d in the stack\nSlot %d",
        rarity1 = "Common",
        rarity2 = "Uncommon",
        rarity3 = "Rare",
        rarity4 = "Epic",
        rarity5 = "Legendary",
        item_sword = "Jade Sword",
        item_shield = "Iron Shield",
        item_potion_red = "Healing Potion",
        item_potion_blue = "Mana Potion",
        item_gem_green = "Emerald",
        item_gem_purple = "Amethyst",
        item_coin = "Gold Coin",
        item_star = "Star Shard",
        item_scroll = "Scroll of Return",
        item_ring = "Gold Ring",
        item_herb = "Spirit Herb",
        item_key = "Chest Key",
        item_crystal = "Frost Crystal",
        item_heart = "Love Knot",
        item_ore = "Iron Ore",
        item_book = "Skill Book",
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
