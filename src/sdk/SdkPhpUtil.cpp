#include "sdk/SdkPhpUtil.h"

#include <array>
#include <climits>
#include <optional>

#include <arpa/inet.h>
#include <iconv.h>
#include <netdb.h>
#include <unistd.h>

#include "engine/base/Base64.h"
#include "engine/base/Regex.h"
#include "engine/base/Text.h"
#include "engine/device/host/Host.h"
#include "engine/script/TypeBuilder.h"
#include "sdk/VorelSdkProxy.h"

namespace xgame {
namespace {

using engine::Host;

constexpr char kUtf8[] = "UTF-8";
constexpr int kPermissionGranted = 0;

/// The name under which the converter writes no byte-order mark.
std::string ConverterName(const std::string& encoding) {
    const std::string name = engine::ToUpper(encoding);
    if (name == "UNICODE" || name == "UTF-16") return "UTF-16LE";
    return name == "UTF-32" ? "UTF-32LE" : name;
}

/// Nothing when the text does not fit either encoding. Throws for an unknown one.
std::optional<std::string> Convert(std::string text, const std::string& from,
                                   const std::string& to) {
    constexpr size_t kMaxGrowth = 8;
    std::string converted((text.size() + 1) * kMaxGrowth, '\0');
    const iconv_t converter = iconv_open(ConverterName(to).c_str(), ConverterName(from).c_str());
    if (reinterpret_cast<intptr_t>(converter) == -1) {
        throw std::invalid_argument("cannot convert text from " + from + " to " + to);
    }
    char* in = text.data();
    char* out = converted.data();
    size_t unread = text.size();
    size_t room = converted.size();
    iconv(converter, &in, &unread, &out, &room);
    iconv(converter, nullptr, nullptr, &out, &room);
    iconv_close(converter);
    if (unread > 0) return std::nullopt;
    return converted.substr(0, converted.size() - room);
}

}  // namespace

void SdkPhpUtil::Describe(engine::TypeBuilder<SdkPhpUtil>& type) {
    type.Function<&GetAddressIP>("GetAddressIP")
        .Function<&PickIPAddress>("PickIPAddress(ipAddress)")
        .Function<&EncodeBase64>("EncodeBase64(code_type, code)")
        .Function<&DecodeBase64>("DecodeBase64(code_type, code)")
        .Function<&GetDeviceIMEI>("GetDeviceIMEI(imei0, imei1, meid)");
}

std::string SdkPhpUtil::GetAddressIP() {
    std::array<char, HOST_NAME_MAX + 1> name = {};
    if (gethostname(name.data(), name.size() - 1) != 0) return "";
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    if (getaddrinfo(name.data(), nullptr, &wanted, &first) != 0) return "";
    std::array<char, INET_ADDRSTRLEN> text = {};
    for (const addrinfo* each = first; each; each = each->ai_next) {
        if (each->ai_family != AF_INET) continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(each->ai_addr);
        inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size());
    }
    freeaddrinfo(first);
    return text.data();
}

std::string SdkPhpUtil::PickIPAddress(std::string_view ipAddress) {
    static const std::string s_Part = "([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])";
    static const engine::Regex s_Quad("\\A(" + s_Part + "\\.){3}" + s_Part + "(?=\\n?\\z)");
    const auto match = s_Quad.Find(ipAddress);
    return match ? std::string(match->Text()) : "";
}

std::string SdkPhpUtil::EncodeBase64(const std::string& codeType, const std::string& code) {
    const auto bytes = Convert(code, kUtf8, codeType);
    return bytes ? engine::ToBase64(*bytes) : code;
}

std::string SdkPhpUtil::DecodeBase64(const std::string& codeType, const std::string& code) {
    std::string bytes = engine::FromBase64(code);
    try {
        return Convert(std::move(bytes), codeType, kUtf8).value_or(code);
    } catch (const std::invalid_argument&) {
        return code;
    }
}

void SdkPhpUtil::GetDeviceIMEI(std::string& imei0, std::string& imei1, std::string& meid) {
    imei0 = imei1 = meid = "";
    const engine::HostValue activity = Host::Activity();
    const engine::HostValue telephony = activity.Call("getSystemService", "phone");
    if (!telephony) return;
    const engine::HostValue permission =
        Host::Class("android.support.v4.app.ActivityCompat")
            .Call("checkSelfPermission", activity, "android.permission.READ_PHONE_STATE");
    if (permission.AsInt() != kPermissionGranted) {
        VorelSdkProxy::PringLog("获取imei失败！没有相关权限", "");
        return;
    }
    imei0 = telephony.Call("getImei", 0).AsText();
    imei1 = telephony.Call("getImei", 1).AsText();
    try {
        meid = telephony.Call("getMeid").AsText();
    } catch (const std::exception&) {  // Only some telephones have one.
    }
}

}  // namespace xgame
