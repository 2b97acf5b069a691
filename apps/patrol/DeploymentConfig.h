#pragma once
// A deployment's own values, from one JSON file: the maker's live server (the country lookup and
// the analytics parameter definitions), the content-delivery host (the bandwidth test's file), the
// analytics endpoint (where event batches go unless a stored override names another), the
// network-time server, and the credentials that requests carry. Every address is https; plain http is accepted
// only for a loopback host, so that tests and a local server can stand in. A credential is a
// secret: no message here ever quotes one.
//
//   {
//     "liveServer": "https://live.example",
//     "contentServer": "https://cdn.example",
//     "analyticsEndpoint": "https://analytics.example:743",
//     "timeServer": {"host": "pool.ntp.org", "port": 123},
//     "credentials": {"countryLookupPassword": "...", "analyticsParametersPassword": "...",
//                     "attributionDevKey": "..."}
//   }
//
// "credentials" and each credential in it are optional: a request whose credential is missing is
// not sent. Any other member, a member named twice, nesting deeper than a few levels, or a missing
// address, is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/base/Time/NTPTimeRequest.h"

struct DeploymentConfig {
    // The shipped default, which names no secret.
    static constexpr std::string_view DEFAULT_FILE = "Deployment.json";

    std::string liveServer;
    std::string contentServer;
    std::string analyticsEndpoint;
    ZRCore::Utils::NTPServer timeServer;
    std::optional<std::string> countryLookupPassword;
    // Sent as it stands: the analytics server expects the Base64 text itself.
    std::optional<std::string> analyticsParametersPassword;
    // The attribution SDK's development key: 22 letters and digits. Without one the attribution SDK
    // is not started.
    std::optional<std::string> attributionDevKey;

    // The file's values, or why it is refused.
    [[nodiscard]] static std::variant<DeploymentConfig, std::string> Read(const std::filesystem::path& file);
    [[nodiscard]] static std::variant<DeploymentConfig, std::string> Parse(std::string_view text);
    // The shipped default's place in the game's content folder.
    [[nodiscard]] static std::filesystem::path DefaultFile();

    // Hands the values to the services that use them: the country lookup, the analytics parameter
    // definitions request, the analytics upload, the bandwidth test, network time and the attribution
    // provider.
    void Apply() const;
};
