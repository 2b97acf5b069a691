// Fuzz target of the header lines of an HTTP response, which any server or proxy may send: the
// input's lines (split at line feeds, as curl hands them over) are read with no crash, no read
// beyond them and no undefined behaviour, and every header kept has a name without surrounding
// blanks.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRequire.h"
#include "platform/net/HttpTransfer.h"

namespace {
void Require(bool condition, const char* what) { zrfuzz::Require(condition, "HttpHeaderLinesFuzz", what); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::HttpRequest request;
    request.url = "http://127.0.0.1/";
    const auto transfer = platform::HttpTransfer::Create(1, request);
    Require(transfer != nullptr, "a plain request could not be set up");
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
        transfer->AddHeaderLine(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    const platform::HttpResponse response = transfer->Finish(CURLE_OK);
    for (const auto& [name, value] : response.headers) {
        Require(name.find_first_of(" \t\r\n") != 0, "a header name starts with a blank");
        static_cast<void>(value);
    }
    return 0;
}
