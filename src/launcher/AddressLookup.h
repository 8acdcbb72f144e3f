#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/SharedObject.h"
#include "engine/world/Routine.h"

namespace xgame {

/// Asks the web service for the content addresses until it gives them: again a second after each
/// of the first failures, and after that once the user has pressed the alert's button. It waits
/// for a network first, and in SDK mode for the partner's id.
class AddressLookup : public engine::SharedObject {
public:
    /// Failed requests that are retried without asking the user.
    static constexpr int kSilentAttempts = 5;
    static constexpr float kRetryDelay = 1;
    /// Milliseconds.
    static constexpr int kTimeout = 3000;
    static constexpr float kPollInterval = 0.2f;
    /// How long a request waits for the host's first answer.
    static constexpr float kPartnerPatience = 5;
    /// The app version for which the configured content address overrides the service's.
    static constexpr const char* kTestVersion = "99.99.99";

    /// Whether the last reply asked for an update; the framework does not read it.
    static inline bool s_ForceUpdate = false;

    /// Ends once the addresses are set, after `onFound`.
    engine::Routine Run();

    /// Failed requests since the last success.
    int GetFailures() const { return m_Failures; }
    void SetFailures(int failures) { m_Failures = failures; }

    engine::Callback<void()> onFound;

private:
    /// Its reply, or nothing when the request failed.
    using Answer = std::optional<std::string>;

    engine::Routine WaitForNetwork();
    engine::Routine WaitForPartner();
    void Request();
    /// Sets the addresses from a reply, and returns whether it held them.
    bool TakeAddresses(const std::string& reply);

    std::optional<Answer> m_Answer;
    int m_Failures = 0;
};

}  // namespace xgame
