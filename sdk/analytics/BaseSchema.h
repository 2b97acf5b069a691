#pragma once

namespace ZRAnalytics::Analytics {

// An analytics event: a fixed event name, a join id and a table of named parameters.
class BaseSchema {
public:
    virtual ~BaseSchema() = default;

protected:
    BaseSchema() = default;
};

}  // namespace ZRAnalytics::Analytics
