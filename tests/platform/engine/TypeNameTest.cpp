// Type names as the system writes them: singletons and settings assets are found by them.

#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/TypeName.h"

namespace outer::inner {
struct Nested {};
}  // namespace outer::inner

namespace engine {
namespace {

TEST(TypeNameTest, TheFullNameJoinsNamespacesAndClassWithDots) {
    EXPECT_EQ(FullTypeName(typeid(Camera)), "engine.Camera");
    EXPECT_EQ(FullTypeName(typeid(ZRCore::InvalidOperationException)), "ZRCore.InvalidOperationException");
    EXPECT_EQ(FullTypeName(typeid(outer::inner::Nested)), "outer.inner.Nested");
}

TEST(TypeNameTest, TheDemangledNameIsTheCppSpellingOrTheTextItself) {
    EXPECT_EQ(DemangledName(typeid(Camera).name()), "engine::Camera");
    EXPECT_EQ(DemangledName("not a mangled name"), "not a mangled name");
}

}  // namespace
}  // namespace engine
