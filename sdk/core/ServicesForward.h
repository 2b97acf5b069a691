#pragma once
// Forward declarations of the SDK's services and of the scene interfaces that configure them: the
// one list that the launch sequence (Bootstrap.h) and the service facade (Umbrella.h) both name,
// so that neither header includes the services themselves.

namespace ZRCore {
class EventsQueue;
class SDKInitAnalyticsUtils;
class ServerInterface;
class ServerManager;
class ZRTermsOfUsePopupManager;
}  // namespace ZRCore
namespace ZRCore::CoreRequests {
class CoreRequestsHandler;
}
namespace ZRCore::Facebook {
class FacebookManager;
}
namespace ZRCore::Huq {
class HuqManager;
}
namespace ZRCore::IDFA {
class ZRIDFAManager;
}
namespace ZRCore::Input {
class ZRInputController;
}
namespace ZRCore::Interface {
class CoreInputInterface;
class CoreUIInterface;
class SaveDataInterface;
}  // namespace ZRCore::Interface
namespace ZRCore::Loading {
class LoadingInterface;
class LoadingManager;
}  // namespace ZRCore::Loading
namespace ZRCore::Network {
class NetworkSettingsManager;
}
namespace ZRCore::SaveData {
class SaveDataManager;
}
namespace ZRCore::Stats {
class UseStatsManager;
}
namespace ZRCore::UI {
class CoreUI;
}
namespace ZRCore::Utils {
class AppDelegateLoudspeaker;
class DeviceSettingsManager;
class NTPServerTimeManager;
}  // namespace ZRCore::Utils
namespace ZRAds::Ads {
class AdsManager;
}
namespace ZRAds::Interface {
class AdsInterface;
}
namespace ZRAnalytics::Analytics {
class AnalyticsManager;
class BaseProvider;
class EventValidator;
}  // namespace ZRAnalytics::Analytics
namespace ZRAttribution::Attribution {
class AttributionManager;
}
namespace ZRAudio {
class AudioManager;
}
namespace ZRAudio::Interface {
class AudioInterface;
}
namespace ZRFirebase {
class FirebaseManager;
class FirebaseServerManager;
}  // namespace ZRFirebase
namespace ZRGameCore {
class IMarket;
class MarketInterface;
}  // namespace ZRGameCore
namespace ZRGameCore::Bank {
class BaseBank;
}
namespace ZRGameCore::Interface {
class GameCoreInterface;
}
namespace ZRGameCore::Progress {
class ProgressManager;
}
namespace ZRGameSettings {
class GameSettingsInterface;
class GameSettingsManager;
}  // namespace ZRGameSettings
namespace ZRGDPR::GDPR {
class GDPRManager;
}
namespace ZRHaptics::Haptics {
class HapticsManager;
}
namespace ZRLocalisation::Localisation {
class TextManager;
}
namespace ZRPushNotifications {
class LocalPushNotificationsManager;
}
namespace ZRRating::Interface {
class RatingInterface;
}
namespace ZRRating::Rating {
class RatingsManager;
}
namespace ZRVorna {
class VornaGameSettingsManager;
class VornaMarketManager;
}  // namespace ZRVorna
