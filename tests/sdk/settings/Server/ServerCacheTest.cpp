#include <cstdint>

#include <gtest/gtest.h>

#include "sdk/settings/Server/ServerCache.h"

namespace ZRServer::Server {
namespace {

using ZRCore::Utils::JsonObject;

TEST(ServerCacheRequestDataTest, FromHashtableNeedsA64BitTime) {
    EXPECT_FALSE(ServerCache::RequestData::FromHashtable(JsonObject{{"uri", "/x"}}).has_value());
    EXPECT_FALSE(ServerCache::RequestData::FromHashtable(JsonObject{{"time", 5}}).has_value());
}

TEST(ServerCacheRequestDataTest, TheTableFormReadsBackAndWritesAsJson) {
    ServerCache::RequestData data;
    data.args = JsonObject{{"level", 3}};
    data.time = 1'700'000'000'000;
    data.uri = "/players";

    const auto read = ServerCache::RequestData::FromHashtable(data.GenerateHashTable());

    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->args, data.args);
    EXPECT_EQ(read->time, data.time);
    EXPECT_EQ(read->uri, data.uri);
    EXPECT_EQ(data.GetJson(), R"({"args":{"level":3},"time":1700000000000,"uri":"/players"})");
}

}  // namespace
}  // namespace ZRServer::Server
