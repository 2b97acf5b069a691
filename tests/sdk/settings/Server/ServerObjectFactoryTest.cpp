#include <typeinfo>

#include <gtest/gtest.h>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Server/ServerObjectFactory.h"

namespace ZRServer::Server {
namespace {

struct Badge : Requests::ServerObject<Badge, Requests::ServerObjectDocument> {
    int level = 0;
    ZR_SERVER_FIELDS(level)
};

struct Medal : Requests::ServerObject<Medal, Requests::ServerObjectDocument> {
    int rank = 0;
    ZR_SERVER_FIELDS(rank)
};

TEST(ServerObjectFactoryTest, TheFirstRegistrationOfANameWins) {
    ServerObjectFactory::RegisterType<Badge>("award");
    ServerObjectFactory::RegisterType<Medal>("award");
    ServerObjectFactory::RegisterType<Badge>("badge");

    const auto award = ServerObjectFactory::CreateInstance("award");

    EXPECT_NE(dynamic_cast<Badge*>(award.get()), nullptr);
    EXPECT_EQ(ServerObjectFactory::GetObjectType(typeid(Badge)), "award");
    EXPECT_EQ(ServerObjectFactory::GetObjectType(typeid(Medal)), "");
}

TEST(ServerObjectFactoryTest, UnknownNamesCreateNothing) {
    ServerObjectFactory::RegisterType<Badge>("badge");

    EXPECT_EQ(ServerObjectFactory::CreateInstance("medal"), nullptr);
    EXPECT_EQ(ServerObjectFactory::CreateInstance(""), nullptr);
}

}  // namespace
}  // namespace ZRServer::Server
