/*
 * Reads the servers and credentials of a deployment from a JSON file, checks them strictly and
 * hands them to the services that use them. Read loads the file and passes its text to Parse,
 * which answers either a complete config or the text of one problem, to which Read adds the file's
 * name. Parse checks nesting, syntax, duplicates and unknown names before the single values.
 * Nothing reaches the services until Apply is called on a config.
 */
#include "DeploymentConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/os/Files.h"
#include "sdk/analytics/AnalyticsEventValidatorRequestHandler.h"
#include "sdk/analytics/Attribution/AppsFlyerProvider.h"
#include "sdk/analytics/RedshiftAnalyticsProvider.h"
#include "sdk/base/Json/JsonNesting.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "sdk/core/Stats/BandwidthTest.h"
#include "sdk/services/Device/CountryLookup.h"

namespace {

using nlohmann::json;
using Result = std::variant<DeploymentConfig, std::string>;

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
// Any other name at the top level is refused, so a misspelt setting is reported instead of
// ignored. The first four must be present; only "credentials" may be left out.
constexpr std::array<std::string_view, 5> kMembers{"liveServer", "contentServer", "analyticsEndpoint", "timeServer",
                                                   "credentials"};
constexpr std::string_view kCountryLookupPassword = "countryLookupPassword";
constexpr std::string_view kAnalyticsParametersPassword = "analyticsParametersPassword";
constexpr std::string_view kAttributionDevKey = "attributionDevKey";
// The attribution SDK's development keys are of this length, letters and digits only.
constexpr std::size_t kAttributionDevKeyLength = 22;

// The host of "scheme://host[:port][/path]", without the port; a bracketed IPv6 host keeps its
// brackets. Empty for an authority with user information, which would make "http://127.0.0.1@host"
// look local while it connects to the host after the "@".
[[nodiscard]] std::string_view HostOf(std::string_view rest) {
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return {};
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

// Only names that cannot reach another machine: a name such as "127.example.com" can.
[[nodiscard]] bool IsLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1 &&
           (ntohl(address.s_addr) >> 24) == 127;
}

// Empty when the address may be used; `server` refuses a path, since the services append theirs.
[[nodiscard]] std::string AddressProblem(std::string_view name, std::string_view address, bool server) {
    const bool https = address.starts_with(kHttps);
    const bool http = address.starts_with(kHttp);
    const std::string_view rest = address.substr(https ? kHttps.size() : http ? kHttp.size() : 0);
    const std::string_view host = HostOf(rest);
    if ((!https && !http) || host.empty())
        return fmt::format("\"{}\" must be an https address, and '{}' is none", name, address);
    if (http && !IsLoopback(host))
        return fmt::format("\"{}\" must be https: plain http is accepted only for a loopback host such as "
                           "127.0.0.1, not '{}'",
                           name, host);
    if (server && rest.find_first_of("/?#") != std::string_view::npos)
        return fmt::format("\"{}\" names a server, without a path, and '{}' has one", name, address);
    return {};
}

// The deepest nesting of arrays and objects a deployment file may have; it needs two.
constexpr std::size_t kMaxDepth = 8;

// Parses the text and names a member that one object holds twice: the parser alone would keep the
// last value in silence.
[[nodiscard]] json ParseWithoutDuplicates(std::string_view text, std::optional<std::string>& duplicate) {
    // One set of names per object still open, the innermost last. A name may thus recur at another
    // level, as in {"a":{"a":1}}, while {"a":1,"a":2} is a duplicate.
    std::vector<std::set<std::string>> objects;
    const json::parser_callback_t refuseDuplicates = [&objects, &duplicate](int, json::parse_event_t event,
                                                                            json& parsed) {
        if (event == json::parse_event_t::object_start) {
            objects.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            objects.pop_back();
        } else if (event == json::parse_event_t::key && !objects.back().insert(parsed.get<std::string>()).second) {
            duplicate = parsed.get<std::string>();
        }
        // False would drop the value from the result; parsing goes on to the end, and of several
        // duplicates the last is the one named.
        return true;
    };
    // The false turns exceptions off: malformed text gives a discarded value, which Parse tests
    // before it looks at the duplicate.
    return json::parse(text, refuseDuplicates, false);
}

// Reads the text member `name` into `value`; answers the problem, if any.
[[nodiscard]] std::string ReadAddress(const json& root, std::string_view name, bool server, std::string& value) {
    const auto member = root.find(name);
    if (member == root.end() || !member->is_string()) return fmt::format("\"{}\" is missing or not a text", name);
    // Stored before it is checked, so a refused address is in the config too; Parse then answers
    // the problem and drops the config.
    value = member->get<std::string>();
    return AddressProblem(name, value, server);
}

[[nodiscard]] std::string ReadTimeServer(const json& root, ZRCore::Utils::NTPServer& server) {
    const auto member = root.find("timeServer");
    if (member == root.end() || !member->is_object())
        return "\"timeServer\" must be an object with a \"host\" and a \"port\"";
    const auto host = member->find("host");
    const auto port = member->find("port");
    if (host == member->end() || !host->is_string() || host->get<std::string>().empty())
        return "\"timeServer\" needs a \"host\" text";
    // The number is compared as 64 bits before it is narrowed: 70000 is refused here, where a
    // plain cast to 16 bits would give 4464. A port written as 8080.0 is no integer and is refused
    // as well.
    if (port == member->end() || !port->is_number_integer() || port->get<std::int64_t>() < 1 ||
        port->get<std::int64_t>() > std::numeric_limits<std::uint16_t>::max())
        return "\"timeServer\" needs a \"port\" from 1 to 65535";
    server = {host->get<std::string>(), static_cast<std::uint16_t>(port->get<std::int64_t>())};
    return {};
}

// Where the config keeps the named credential; null for a name it has none of.
[[nodiscard]] std::optional<std::string>* CredentialOf(DeploymentConfig& config, std::string_view name) {
    // The pointer leads into the caller's config and is valid only as long as that object. A new
    // credential needs its name here, or ReadCredentials refuses it as unknown.
    if (name == kCountryLookupPassword) return &config.countryLookupPassword;
    if (name == kAnalyticsParametersPassword) return &config.analyticsParametersPassword;
    if (name == kAttributionDevKey) return &config.attributionDevKey;
    return nullptr;
}

[[nodiscard]] bool IsAttributionDevKey(std::string_view key) {
    // The lambda takes unsigned char because isalnum is undefined for negative values, which a
    // plain char beyond ASCII may have.
    return key.size() == kAttributionDevKeyLength &&
           std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Messages name a credential, never its value.
[[nodiscard]] std::string ReadCredentials(const json& root, DeploymentConfig& config) {
    const auto member = root.find("credentials");
    // Leaving the member out is no problem: all credentials then stay unset.
    if (member == root.end()) return {};
    if (!member->is_object()) return "\"credentials\" must be an object";
    for (const auto& [name, value] : member->items()) {
        std::optional<std::string>* credential = CredentialOf(config, name);
        if (!credential) return fmt::format("\"credentials\" has no credential \"{}\"", name);
        // The type test comes first, since get throws on a value that is no text.
        if (!value.is_string() || value.get<std::string>().empty() ||
            value.get<std::string>().find_first_of("\r\n") != std::string::npos)
            return fmt::format("the credential \"{}\" must be a text of one line", name);
        if (name == kAttributionDevKey && !IsAttributionDevKey(value.get<std::string>()))
            return fmt::format("the credential \"{}\" must be {} letters and digits", name, kAttributionDevKeyLength);
        *credential = value.get<std::string>();
    }
    return {};
}

}  // namespace

Result DeploymentConfig::Read(const std::filesystem::path& file) {
    const auto text = platform::Files::ReadAllText(file);
    if (!text) return fmt::format("the deployment file '{}' cannot be read", file.string());
    Result parsed = Parse(*text);
    // Rewrites the text inside the variant, so one return serves both outcomes.
    if (auto* problem = std::get_if<std::string>(&parsed))
        *problem = fmt::format("the deployment file '{}' is refused: {}", file.string(), *problem);
    return parsed;
}

Result DeploymentConfig::Parse(std::string_view text) {
    // Measured first: the parser would build a value for each of millions of brackets.
    if (ZRCore::Utils::JsonNesting::Depth(text) > kMaxDepth)
        return fmt::format("it nests deeper than {} levels", kMaxDepth);
    std::optional<std::string> duplicate;
    const json root = ParseWithoutDuplicates(text, duplicate);
    if (root.is_discarded() || !root.is_object()) return std::string("it is not a JSON object");
    if (duplicate) return fmt::format("\"{}\" is named twice in one object", *duplicate);
    for (const auto& [name, value] : root.items())
        if (std::ranges::find(kMembers, name) == kMembers.end()) return fmt::format("\"{}\" is not a setting", name);

    DeploymentConfig config;
    // The list is built before the loop starts, so all five readers run, in this order, even when
    // an early one fails. The first text that is not empty is answered; the config is returned
    // only when all are empty.
    for (const std::string& problem : {ReadAddress(root, "liveServer", true, config.liveServer),
                                       ReadAddress(root, "contentServer", true, config.contentServer),
                                       ReadAddress(root, "analyticsEndpoint", false, config.analyticsEndpoint),
                                       ReadTimeServer(root, config.timeServer), ReadCredentials(root, config)})
        if (!problem.empty()) return problem;
    return config;
}

std::filesystem::path DeploymentConfig::DefaultFile() { return engine::Resources::ShippedAssets() / DEFAULT_FILE; }

// The two passwords are set only when the file gave them, so a missing one leaves the service as
// it was. The attribution key is passed on even when unset. The live server serves both the
// country lookup and the event validator.
void DeploymentConfig::Apply() const {
    using ZRAnalytics::Analytics::AnalyticsEventValidatorRequestHandler;
    ZRCore::Utils::CountryLookup::SetLiveServer(liveServer);
    if (countryLookupPassword) ZRCore::Utils::CountryLookup::SetPassword(*countryLookupPassword);
    AnalyticsEventValidatorRequestHandler::SetServerUrl(liveServer);
    if (analyticsParametersPassword) AnalyticsEventValidatorRequestHandler::SetPassword(*analyticsParametersPassword);
    ZRAnalytics::Analytics::RedshiftAnalyticsProvider::SetDefaultEndPoint(analyticsEndpoint);
    ZRCore::LowEndDeviceTests::BandwidthTest::SetDownloadServer(contentServer);
    ZRCore::Utils::NTPServerTimeManager::SetServer(timeServer);
    ZRAttribution::Attribution::AppsFlyerProvider::SetDevKey(attributionDevKey);
}
