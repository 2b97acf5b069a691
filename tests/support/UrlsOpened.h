#pragma once
// The addresses the application opened since this record was made. The engine keeps every address
// opened in the process, so a test reads only those of its own.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Application.h"

namespace zrtest {

class UrlsOpened {
public:
    [[nodiscard]] std::vector<std::string> Urls() const {
        const std::vector<std::string>& all = engine::Application::OpenedUrls();
        return {all.begin() + static_cast<std::ptrdiff_t>(m_before), all.end()};
    }

private:
    std::size_t m_before = engine::Application::OpenedUrls().size();
};

}  // namespace zrtest
