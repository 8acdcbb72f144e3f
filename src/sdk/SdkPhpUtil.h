#pragma once

#include <string>
#include <string_view>

#include "engine/script/Describable.h"

namespace xgame {

/// The SDK bridge's small helpers.
class SdkPhpUtil {
public:
    static void Describe(engine::TypeBuilder<SdkPhpUtil>& type);

    /// The last IPv4 address that the device's own name stands for; empty when there is none.
    static std::string GetAddressIP();
    /// The dotted quad that makes up the whole text, but for one final line feed; else empty.
    static std::string PickIPAddress(std::string_view ipAddress);

    /// `code_type` names a text encoding, such as "UTF-8" or "GBK". Throws for an unknown one.
    static std::string EncodeBase64(const std::string& codeType, const std::string& code);
    /// Throws for malformed Base64. Gives `code` back when its bytes are not text in that encoding.
    static std::string DecodeBase64(const std::string& codeType, const std::string& code);

    /// All stay empty without a telephone or the permission to read its state.
    static void GetDeviceIMEI(std::string& imei0, std::string& imei1, std::string& meid);
};

}  // namespace xgame
