#include "core/config/UpdateConst.h"

#include "core/config/VorelPHPData.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

UpdateConst::Table NormalTexts() {
    return {
        {1000, "<color=#00800BFF>检查游戏版本！</color>"},
        {1010, "<color=red>内存卡版本文件内容为空！</color>"},
        {1020, "<color=red>内存卡版本文件解析异常！</color>"},
        {1100, "<color=red>内置版本文件内容为空！</color>"},
        {1101, "<color=red>内置版本文件解析异常！</color>"},
        {1201, "<color=red>版本检查发生异常！ {0}</color>"},
        {5000, "<color=#00800BFF>启动更新：{0} 后台更新：{1} Host重启：{2} 总文件数：{3}</color>"},
        {5001, "<color=#00800BFF>后台下载：{0}</color>"},
        {5005, "<color=yellow>下载成功：{0}/{1}  {2}</color>"},
        {5006, "<color=red>下载失败：{0} error: {1}</color>"},
        {10000, "<color=#00800BFF>版本更新完成！</color>"},
        {10002, "<color=#00800BFF>正在校验文件</color>"},
        {10003, "<color=#00800BFF>正在更新文件</color>"},
        {10010,
         "游戏发现新内容，立即更新体验！\n "
         "<size=25>(资源大小为<color=#00800BFF>{0}</color>流量）</size>"},
        {10011,
         "游戏发现新内容，立即更新体验！\n "
         "<size=25>(资源大小为<color=#00800BFF>{0}</color>流量，建议连接WIFI）</size>"},
        {11001, "检查版本"},
        {11002, "检查服务器版本"},
        {11003, "检查本地文件列表"},
        {11004, "下载资产清单"},
        {11005, "校验本地文件{0:F}%"},
        {11006, "正在更新文件{0}/{1}  文件数{2}/{3}  {4}/s"},
        {11007, "正在初始化资源..."},
        {11008, "正在初始化游戏配置..."},
        {11009, "初始化完成，即将进入游戏"},
        {11206, "确定"},
        {11207, "取消"},
        {11301, "提示"},
        {11302,
         "<color=red>当前没有可使用的网络，请连接正确的网络4G/Wifi！</"
         "color>\n<color=#00800BFF>连接网络后将自动继续</color>"},
        {11303,
         "<color=red>文件下载发生异常！\n<size=25><color=#00800BFF>可以尝试重试或是重启游戏修复</"
         "color></size>\n<size=12>{0}</size></color>"},
        {11304, "再试一把"},
        {11305, "重试"},
        {11306,
         "资源检查发生异常！\n<color=red><size=12>{0}</size></"
         "color>\n请点击【重试】进行重新加载\n<color=#00800BFF><size=22>"
         "（若多次重试无效，请联系客服）</size></color>"},
        {11307, "获取资源地址失败，请联系客服！是否重试？"},
        {11308,
         "<color=red>检测到未开启OpenGL</color> "
         "为了您更好的体验游戏，<color=#00800BFF>请前往【置中心-引擎设置-"
         "画质渲染模式】勾选OpenGL模式</color>"},
        {12000, "声音组件初始化失败!"},
        {12001, "材质组件初始化失败!"},
    };
}

UpdateConst::Table ReviewTexts() {
    const std::string noTraffic = "无需消耗流量、无解压";
    UpdateConst::Table texts = NormalTexts();
    for (const int id : {11001, 11002, 11003, 11004, 11007}) texts[id] = noTraffic;
    texts[11005] = noTraffic + "{0:F}%";
    texts[11006] = noTraffic + "{0}/{1}  文件数{2}/{3}  {4}/s";
    for (const int id : {11008, 11009, 11308}) texts.erase(id);
    return texts;
}

struct Tables {
    UpdateConst::Table normal = NormalTexts();
    UpdateConst::Table review = ReviewTexts();
};

}  // namespace

void UpdateConst::Describe(engine::TypeBuilder<UpdateConst>& type) {
    type.Function<&GetLanguage>("GetLanguage(id)")
        .Field<&GetUpdateLanguage>("updateLanguage")
        .Field<&GetIOSLanguage>("iOSLanguage");
}

std::string UpdateConst::GetLanguage(int id) {
    const Table& table = VorelPHPData::IsIosVerify() ? GetIOSLanguage() : GetUpdateLanguage();
    const auto found = table.find(id);
    return found != table.end() ? found->second : std::to_string(id);
}

UpdateConst::Table& UpdateConst::GetUpdateLanguage() {
    return engine::Immortal<Tables>().normal;
}

UpdateConst::Table& UpdateConst::GetIOSLanguage() {
    return engine::Immortal<Tables>().review;
}

}  // namespace xgame
