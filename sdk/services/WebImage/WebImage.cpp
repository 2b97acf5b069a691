/*
 * Answers image requests from memory, from a fresh cache file or by download, in that order.
 * Request either answers at once or adds the caller to the waiters of a source, and the first
 * waiter of a source starts a routine that reads the file or watches the download. Both routines
 * end in FinaliseTexture or Fail, which take the waiters out of the shared map and answer them. A
 * second map files running operations under their cancel key, so that CancelRequest can find them.
 * A source must be released on every way out, since later requests for it would otherwise join a
 * list that no work will answer.
 */
#include "sdk/services/WebImage/WebImage.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Format.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Http.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/services/WebImage/ImageDecoder.h"

namespace ZRCore::Utils {
namespace {

using Debugging::Debugger;
using TexturePtr = std::shared_ptr<engine::Texture2D>;

// One caller waiting for a source; either callback may be empty.
struct Waiter {
    WebImage::SuccessCallback success;
    WebImage::FailedCallback failed;
};

// One download or file read under way, as registered under its cancel key.
struct Operation {
    std::string source;  // the address or file path its waiters wait under
    platform::HttpRequestId download = platform::INVALID_HTTP_REQUEST_ID;
    // Empty until the HTTP callback stores the answer; AwaitDownload polls it once a frame.
    std::optional<platform::HttpResponse> response;
    // Set by CancelRequest after it has taken the operation out of the map; a routine that sees it
    // returns without answering anyone, as the waiters have had "cancelled".
    bool cancelled = false;
};
using OperationPtr = std::shared_ptr<Operation>;

// Keyed by AddressKey. An entry whose texture has expired counts as a miss and is overwritten by
// the next success.
std::unordered_map<std::uint64_t, CacheImage> s_cachedImages;
// Cancel key first, then AddressKey, so one cancel key can group several images.
std::unordered_map<std::string, std::unordered_map<std::uint64_t, OperationPtr>> s_onGoingRequests;
// Keyed by source: the file path for a read, the address for a download.
std::unordered_map<std::string, std::vector<Waiter>> s_callbacks;
std::int32_t s_IO_OperationsCounter = 0;

// Counts a file operation while it lives, however its routine ends.
class IoOperation {
public:
    IoOperation() noexcept { ++s_IO_OperationsCounter; }
    ~IoOperation() { --s_IO_OperationsCounter; }
    IoOperation(const IoOperation&) = delete;
    IoOperation& operator=(const IoOperation&) = delete;
};

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::WEB_IMAGE); }

[[nodiscard]] DateTime Now() {
    return DateTime(std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(TimeUtils::GetEpochTimeMills())));
}

// A caller's callback that throws is logged; the other waiters are still answered.
template <typename Callback, typename Argument>
void Call(std::string_view callbackName, const Callback& callback, const Argument& argument) {
    if (callback) engine::Guarded("WebImage", callbackName, [&] { callback(argument); });
}

[[nodiscard]] bool IsFresh(const std::string& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    // A missing file ends up here too, and so counts as stale.
    if (error) return false;
    const std::chrono::duration<double> age = std::filesystem::file_time_type::clock::now() - written;
    return age.count() < WebImage::DEFAULT_CACHE_TIMEOUT;
}

// Adds the waiter under the source; true when it is the first, whose request must start the work.
bool Join(const std::string& source, Waiter waiter) {
    auto& waiters = s_callbacks[source];
    waiters.push_back(std::move(waiter));
    return waiters.size() == 1;
}

// Releases the source, so that the next request for it starts anew.
[[nodiscard]] std::vector<Waiter> Release(const std::string& source) {
    // The waiters leave the map before any of them is called, so a callback may request the same
    // source again and start new work without disturbing the list being answered.
    const auto found = s_callbacks.find(source);
    if (found == s_callbacks.end()) return {};
    std::vector<Waiter> waiters = std::move(found->second);
    s_callbacks.erase(found);
    return waiters;
}

void Fail(const std::string& source, const std::string& error) {
    for (const auto& waiter : Release(source)) Call("a failure callback", waiter.failed, error);
}

void AddRequest(const std::string& cancelKey, std::uint64_t key, const OperationPtr& operation) {
    Log("AddRequest key: " + cancelKey);
    // emplace keeps the earlier entry when the pair of keys is already taken.
    if (!s_onGoingRequests[cancelKey].emplace(key, operation).second)
        Debugger::Error("repeat request key: " + cancelKey + ", codedURL: " + std::to_string(key));
}

// Only the operation's own registration is removed.
void RemoveRequest(const std::string& cancelKey, std::uint64_t key, const OperationPtr& operation) {
    Log("RemoveRequest key: " + cancelKey);
    const auto found = s_onGoingRequests.find(cancelKey);
    if (found == s_onGoingRequests.end()) return;
    // The pointers are compared because, after a cancel, a newer operation may stand under the
    // same two keys, and the older one must not remove it.
    if (const auto entry = found->second.find(key); entry != found->second.end() && entry->second == operation)
        found->second.erase(entry);
    if (found->second.empty()) s_onGoingRequests.erase(found);
}

// False when there is no host or it does not take the routine; the caller must then answer the
// waiters itself.
[[nodiscard]] bool RunOnHost(engine::Routine routine) {
    auto* host = CoroutineHelper::Instance();
    return host != nullptr && host->Run(std::move(routine)).IsValid();
}

void FinaliseTexture(const std::string& source, std::uint64_t key, const TexturePtr& texture,
                     const std::string& cancelKey) {
    Log("FinaliseTexture key: " + cancelKey + " url: " + source);
    // Stored before the waiters are called, so a callback that asks for the address again is
    // answered from memory. The entry holds the texture weakly: it expires once no waiter or other
    // owner keeps it.
    s_cachedImages.insert_or_assign(key, CacheImage{texture, false, Now()});
    Log("FinaliseTexture successCallback key: " + cancelKey + " url: " + source);
    // A texture read from the cache file is also reported as not cached; the flag stands for the
    // memory cache only.
    for (const auto& waiter : Release(source)) Call("a success callback", waiter.success, ServerImage{texture, false});
}

// The path and the bytes are taken by value because the routine outlives its caller; references
// could dangle after the first wait.
engine::Routine WriteToDisk(std::string path, std::vector<std::uint8_t> bytes) {
    while (s_IO_OperationsCounter >= WebImage::MAX_IO_OPERATIONS_PER_FRAME) co_await engine::NextFrame{};
    // Held across the wait at the end, so the slot stays taken until the next frame although the
    // write itself is done at once. With five slots taken, a sixth operation waits.
    const IoOperation operation;
    if (platform::Files::CreateDirectories(std::filesystem::path(path).parent_path()))
        platform::Files::WriteAllBytesAtomic(path, bytes);
    co_await engine::NextFrame{};
}

engine::Routine ReadFromDisk(std::string path, std::uint64_t key, std::string cancelKey, OperationPtr pending) {
    Log("LoadImageFromDiskInternal filePath: " + path);
    while (s_IO_OperationsCounter >= WebImage::MAX_IO_OPERATIONS_PER_FRAME) {
        co_await engine::NextFrame{};
        // Checked after each wait, since a cancel can only come in while the routine is suspended.
        if (pending->cancelled) co_return;
    }
    const IoOperation operation;
    const auto bytes = platform::Files::ReadAllBytes(path);
    const TexturePtr texture = bytes ? ImageDecoder::Decode(*bytes) : nullptr;
    // Unregistered before any callback runs, so a callback that cancels this key does not reach a
    // read that is already finished.
    RemoveRequest(cancelKey, key, pending);
    if (texture) {
        FinaliseTexture(path, key, texture, cancelKey);
    } else {
        // Gone, so that the next request downloads the image again.
        platform::Files::Delete(path);
        // Follows the delete, so a callback that asks again does not meet the same file.
        Fail(path, "the cached file is not a PNG or JPEG image");
    }
    co_await engine::NextFrame{};
}

// Runs only once the response is set, as it is read without a check.
void Downloaded(const std::string& url, std::uint64_t key, const std::string& cancelKey, const OperationPtr& download) {
    RemoveRequest(cancelKey, key, download);
    const platform::HttpResponse& response = *download->response;
    if (!response.IsSuccessStatus()) {
        const std::string error = response.errorMessage.empty() ? "no response" : response.errorMessage;
        Log(error + "\nurl: " + url);
        Fail(url, error);
        return;
    }
    Log("www.isDone: " + url);
    const TexturePtr texture = ImageDecoder::Decode(response.body);
    if (!texture) {
        Fail(url, "the download is not a PNG or JPEG image");
        return;
    }
    FinaliseTexture(url, key, texture, cancelKey);
    // The waiters already have their texture, so a host that cannot run the write costs only the
    // file cache. The body is copied into the routine.
    if (!RunOnHost(WriteToDisk(WebImage::CacheFilePath(url), response.body)))
        Debugger::Error("WebImage: no routine host; " + url + " is not written to the file cache");
}

engine::Routine AwaitDownload(std::string url, std::uint64_t key, std::string cancelKey,
                              WebImage::ProgressCallback progressCallback, float requestTimeout,
                              OperationPtr download) {
    float timer = 0.0f;
    for (;;) {
        co_await engine::NextFrame{};
        if (download->cancelled) co_return;
        timer += engine::Time::deltaTime();
        const bool done = download->response.has_value();
        const float progress = done ? 1.0f : engine::Http::DownloadProgress(download->download);
        Call("a progress callback", progressCallback, ProgressResponse{progress, done});
        // Tested before the time-out, so an answer that arrives in the frame in which the time
        // runs out still counts.
        if (done) {
            Downloaded(url, key, cancelKey, download);
            co_return;
        }
        // The timer adds up frame times, so the limit is noticed at the first frame beyond it:
        // with a limit of 10 and frames of 0.5 seconds, at 10.5. Zero gives up after the first
        // frame that takes any time, unless the answer is there.
        if (requestTimeout >= 0.0f && timer > requestTimeout) {
            Log("Image download timed out");
            engine::Http::Cancel(download->download);
            RemoveRequest(cancelKey, key, download);
            Fail(url, "timeout");
            co_return;
        }
    }
}

void StartFileRead(const std::string& path, std::uint64_t key, const std::string& cancelKey) {
    auto read = std::make_shared<Operation>();
    read->source = path;
    AddRequest(cancelKey, key, read);
    if (RunOnHost(ReadFromDisk(path, key, cancelKey, read))) return;
    RemoveRequest(cancelKey, key, read);
    Fail(path, "no routine host to read the file");
}

void StartDownload(const std::string& url, std::uint64_t key, const std::string& cancelKey,
                   const WebImage::ProgressCallback& progressCallback, float requestTimeout) {
    Log("GetImage() key: " + cancelKey + " url: " + url);
    auto download = std::make_shared<Operation>();
    download->source = url;
    platform::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = WebImage::DOWNLOAD_TIME_LIMIT_SECONDS;
    // The callback shares ownership of the operation, so a late answer still has a place to go
    // after the routine has ended.
    download->download = engine::Http::Send(
        std::move(request), [download](const platform::HttpResponse& response) { download->response = response; });
    if (download->download == platform::INVALID_HTTP_REQUEST_ID) {
        Fail(url, "the download cannot start");
        return;
    }
    // Registered only after the send succeeded, which is why the failure above has nothing to
    // remove.
    AddRequest(cancelKey, key, download);
    if (RunOnHost(AwaitDownload(url, key, cancelKey, progressCallback, requestTimeout, download))) return;
    engine::Http::Cancel(download->download);
    RemoveRequest(cancelKey, key, download);
    Fail(url, "no routine host to download");
}

}  // namespace

void WebImage::Request(const std::string& url, const SuccessCallback& successCallback,
                       const FailedCallback& failedCallback, const ProgressCallback& progressCallback,
                       const std::string& cancelKey, float requestTimeout) {
    const std::uint64_t key = AddressKey(url);
    Log("WebImage::Request key: " + cancelKey + " url: " + url);
    // Returns without calling any callback.
    if (cancelKey.empty()) return;

    const auto cached = s_cachedImages.find(key);
    const TexturePtr texture = cached != s_cachedImages.end() ? cached->second.weakReference.lock() : nullptr;
    Log("WebImage::Request useMemoryCache: " + ZRCore::ToString(texture != nullptr));
    if (texture) {
        // On a memory hit both callbacks run before Request returns, not in a later frame.
        Call("a progress callback", progressCallback, ProgressResponse{1.0f, true});
        Log("WebImage::Request successCallback key: " + cancelKey + " url: " + url);
        Call("a success callback", successCallback, ServerImage{texture, true});
        return;
    }

    Waiter waiter{successCallback, failedCallback};
    // A fresh file and a download have different sources, so their waiters never mix. Only the
    // first request of a source passes on its cancel key, progress callback and time-out; those
    // that join add just their success and failure callbacks.
    if (const std::string path = CacheFilePath(url); IsFresh(path)) {
        if (Join(path, std::move(waiter))) StartFileRead(path, key, cancelKey);
    } else if (Join(url, std::move(waiter))) {
        StartDownload(url, key, cancelKey, progressCallback, requestTimeout);
    }
}

void WebImage::CancelRequest(const std::string& key) {
    Log("CancelRequest key: " + key);
    const auto found = s_onGoingRequests.find(key);
    if (found == s_onGoingRequests.end()) return;
    // Moved out and erased before any waiter is told, because a failure callback may call Request
    // or CancelRequest and change the map during the loop.
    const auto operations = std::move(found->second);
    s_onGoingRequests.erase(found);
    for (const auto& [addressKey, operation] : operations) {
        operation->cancelled = true;
        engine::Http::Cancel(operation->download);
        Fail(operation->source, "cancelled");
    }
}

std::uint64_t WebImage::AddressKey(std::string_view url) noexcept {
    // 64-bit FNV-1a.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char character : url) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would give other keys on other platforms.
        hash ^= static_cast<unsigned char>(character);
        // Overflow is intended: unsigned arithmetic wraps modulo 2 to the 64th.
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string WebImage::CacheFilePath(std::string_view url) {
    // The hash keeps characters of the address that a file name cannot hold out of the path. A
    // change to the hash would orphan the files already cached.
    return engine::Application::temporaryCachePath() + "/CACHE" + std::to_string(AddressKey(url));
}

}  // namespace ZRCore::Utils
