// The legacy cache's object stream: a cache as an old version wrote it reads back whole, and
// hostile or damaged streams are refused with a FormatException that names the fault, before any
// document is built.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "sdk/economy/Legacy/ServerCacheUtils.h"
#include "sdk/settings/Requests/Bank.h"
#include "sdk/settings/Requests/Inventory.h"
#include "tests/sdk/economy/Legacy/ObjectStreamWriter.h"

namespace ZRVorna {
namespace {

using W = zrtest::ObjectStreamWriter;
using zrtest::StreamBytes;

// The Library records declare this id and the Class records name it. The two have to agree, since
// a class whose library no record declared is refused, as the UndeclaredLibrary row shows with id
// 9.
constexpr std::int32_t LIBRARY = 2;

// b1 and b2 share a class, so the writer declares the bank for b1 and lets b2 point back to that
// declaration. The reader has to apply the stored member list again for b2 and still keep the two
// sets of balances apart.
TEST(ObjectStreamReaderTest, ACacheReadsBackWithEveryDocumentAndBalance) {
    const StreamBytes stream = zrtest::LegacyCacheStream({
        {"b1", {"ZRServer.Requests.Bank", "bank", {{"coin", 500}, {"gem", -3}}}},
        {"b2", {"ZRServer.Requests.Bank", "bank", {{"coin", 7}}}},
        {"inv", {"ZRServer.Requests.Inventory", "base_inventory", {{"hat", 2}}, "player-1"}},
    });

    const ServerCacheUtils::CacheSerializer cache = ServerCacheUtils::Deserialize(stream);

    ASSERT_EQ(cache.cacheObjects.size(), 3u);
    // The cast shows whether the class name in the stream chose the right document class. A wrong
    // one gives null, and the assert ends the test before the pointer is used.
    const auto bank = std::dynamic_pointer_cast<ZRServer::Requests::Bank>(cache.cacheObjects.at("b1"));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->objectID, "b1");
    EXPECT_EQ(bank->objectType, "bank");
    // LegacyCacheStream() writes this same creation stamp into every document, which is why it is
    // not in the input above. It does not fit in 32 bits, so a shortened read would show.
    EXPECT_EQ(bank->createdOn, 1'500'000'000'000);
    EXPECT_EQ(bank->balances, (std::map<std::string, int>{{"coin", 500}, {"gem", -3}}));
    const auto second = std::dynamic_pointer_cast<ZRServer::Requests::Bank>(cache.cacheObjects.at("b2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->balances, (std::map<std::string, int>{{"coin", 7}}));
    const auto inventory = std::dynamic_pointer_cast<ZRServer::Requests::Inventory>(cache.cacheObjects.at("inv"));
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->objectType, "base_inventory");
    EXPECT_EQ(inventory->playerID, "player-1");
    EXPECT_EQ(inventory->balances, (std::map<std::string, int>{{"hat", 2}}));
}

TEST(ObjectStreamReaderTest, ADictionaryWithoutPairsIsEmpty) {
    // A dictionary that never held an entry is written without its pairs member.
    W w;
    // The root id in the header has to match the id of the class record that follows. The
    // dictionary takes id 3, because 2 is the library's.
    w.Header(1).Library(LIBRARY, "Game");
    w.Class(1, zrtest::CACHE_CLASS, {{"cacheObjects", W::SYSTEM_CLASS, 0, zrtest::DOCUMENTS}}, LIBRARY);
    w.Class(3, zrtest::DOCUMENTS,
            {{"Version", W::PRIMITIVE, W::INT32},
             {"Comparer", W::SYSTEM_CLASS, 0, zrtest::COMPARER},
             {"HashSize", W::PRIMITIVE, W::INT32}});
    // Values carry no names and follow the order of declaration: Version 0, a null comparer,
    // HashSize 0.
    w.Int32(0).Null().Int32(0).End();

    EXPECT_TRUE(ServerCacheUtils::Deserialize(w.Bytes()).cacheObjects.empty());
}

// The root cache whose cacheObjects value (and whatever follows at the top level) `value` writes.
StreamBytes Cache(const std::function<void(W&)>& value) {
    // `value` runs where the reader expects the root's single member, so its first record becomes
    // cacheObjects and later ones stand at the top level. The bytes are copied on return, because
    // Bytes() refers into the local writer.
    W w;
    w.Header(1).Library(LIBRARY, "Game");
    w.Class(1, zrtest::CACHE_CLASS, {{"cacheObjects", W::SYSTEM_CLASS, 0, zrtest::DOCUMENTS}}, LIBRARY);
    value(w);
    return w.End().Bytes();
}

// A documents dictionary (id 3) whose pairs value `pairs` writes.
void Documents(W& w, const std::function<void(W&)>& pairs) {
    w.Class(3, zrtest::DOCUMENTS,
            {{"Version", W::PRIMITIVE, W::INT32},
             {"Comparer", W::SYSTEM_CLASS, 0, zrtest::COMPARER},
             {"HashSize", W::PRIMITIVE, W::INT32},
             {"KeyValuePairs", W::SYSTEM_CLASS, 0, zrtest::DOCUMENT_PAIR + "[]"}});
    // Version 1, no comparer, HashSize 3. The fourth value is left to `pairs`; if that wrote
    // nothing, the next record would be taken for the pairs.
    w.Int32(1).Null().Int32(3);
    pairs(w);
}

// A pairs array (id 4) of documents with these keys, each value written by `value`.
void Pairs(W& w, const std::vector<std::string>& keys, const std::function<void(W&)>& value) {
    // The stated length comes from `keys`, so `value` has to write exactly one value per call, or
    // the pairs fall out of step.
    w.Array(4, static_cast<std::int32_t>(keys.size()), zrtest::DOCUMENT_PAIR);
    // Each pair takes two ids, its own and its key text's: two keys give pairs 100000 and 100002
    // with texts 100001 and 100003. The start lies above the ids that Bank() uses, so both fit in
    // one stream.
    std::int32_t id = 100'000;
    for (const std::string& key : keys) {
        if (id == 100'000)
            w.Class(id, zrtest::DOCUMENT_PAIR,
                    {{"key", W::STRING}, {"value", W::CLASS, 0, zrtest::DOCUMENT_CLASS, LIBRARY}});
        else
            w.ClassWithId(id, 100'000);
        w.String(id + 1, key);
        value(w);
        id += 2;
    }
}

// A bank (id 1000) with `count` balances.
void Bank(W& w, int count) {
    // The rows below write the bank after the dictionary, so the pairs refer to id 1000 before its
    // record has been read.
    w.Class(1000, "ZRServer.Requests.Bank", {{"balances", W::SYSTEM_CLASS, 0, zrtest::BALANCES}}, LIBRARY);
    w.Class(1001, zrtest::BALANCES,
            {{"HashSize", W::PRIMITIVE, W::INT32}, {"KeyValuePairs", W::SYSTEM_CLASS, 0, zrtest::BALANCE_PAIR + "[]"}});
    w.Int32(count).Array(1002, count, zrtest::BALANCE_PAIR);
    // Pair i has id 2000 + 2i and its text the next one. With 4096 balances the last text is
    // 10191, still below the 100000 where Pairs() starts.
    for (int i = 0; i < count; ++i) {
        if (i == 0)
            w.Class(2000, zrtest::BALANCE_PAIR, {{"key", W::STRING}, {"value", W::PRIMITIVE, W::INT32}});
        else
            w.ClassWithId(2000 + 2 * i, 2000);
        w.String(2001 + 2 * i, "currency-" + std::to_string(i)).Int32(i);
    }
}

// `name` becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct RefusedStream {
    const char* name;
    // A function, so that a stream is built when its test runs and not while the table is
    // initialised.
    std::function<StreamBytes()> build;
    const char* reason;  // part of the exception's message
};

// GoogleTest finds this by argument-dependent lookup. Without it, a failing parameter would be
// printed as raw bytes.
void PrintTo(const RefusedStream& refused, std::ostream* out) { *out << refused.name; }

// Many rows stop right after their fault. HugeArrayLength states 2147483647 elements and writes
// none, yet the expected message is about the length, so the reader has to check the count before
// it tries to read that many.
const RefusedStream REFUSED_STREAMS[] = {
    {"HugeArrayLength",
     [] { return Cache([](W& w) { Documents(w, [](W& p) { p.Array(4, 0x7FFFFFFF, zrtest::DOCUMENT_PAIR); }); }); },
     "an array of 2147483647 elements"},
    {"HugeMemberCount",
     [] { return Cache([](W& w) { w.Byte(4).Int32(3).Text(zrtest::DOCUMENTS).Int32(1'000'000'000); }); },
     "1000000000 members"},
    {"HugeTextLength", [] { return Cache([](W& w) { w.Byte(6).Int32(3).Length(0x7FFFFFFF); }); },
     "a text of 2147483647 bytes"},
    {"EndlessTextLength", [] { return Cache([](W& w) { w.Byte(6).Int32(3).Raw("\xff\xff\xff\xff\xff\x01"); }); },
     "over five bytes"},
    {"DeepNesting",
     [] {
         return Cache([](W& w) {
             Documents(w, [](W& p) {
                 // The one element of each array is the next array, 100 deep, with ids 10 to 109.
                 // The ids differ, so a repeated id cannot be the reason given, and the null fills
                 // the innermost slot.
                 for (int depth = 0; depth < 100; ++depth) p.Array(10 + depth, 1, zrtest::DOCUMENT_PAIR);
                 p.Null();
             });
         });
     },
     "nest too deeply"},
    {"DictionaryWhosePairsAreItself", [] { return Cache([](W& w) { Documents(w, [](W& p) { p.Reference(3); }); }); },
     "wrong kind"},
    {"ArrayThatHoldsItself",
     [] { return Cache([](W& w) { Documents(w, [](W& p) { p.Array(4, 1, zrtest::DOCUMENT_PAIR).Reference(4); }); }); },
     "wrong kind"},
    {"DocumentThatIsTheCacheItself",
     [] { return Cache([](W& w) { Documents(w, [](W& p) { Pairs(p, {"a"}, [](W& v) { v.Reference(1); }); }); }); },
     "wrong kind"},
    {"UnexpectedRootClass",
     [] {
         // Neither the FullPath value nor an end record follows, so the refusal has to come from
         // the declaration itself.
         return W().Header(1).Class(1, "System.IO.FileInfo", {{"FullPath", W::STRING}}).Bytes();
     },
     "unexpected class 'System.IO.FileInfo'"},
    {"UnexpectedDocumentClass",
     [] {
         return Cache([](W& w) {
             // The pair declares its value as the base document class, which is the usual
             // declaration. What is refused is the class that object 9 names for itself.
             Documents(
                 w, [](W& p) { Pairs(p, {"a"}, [](W& v) { v.Class(9, "ZRServer.Requests.Player", {}, LIBRARY); }); });
         });
     },
     "unexpected class 'ZRServer.Requests.Player'"},
    {"UnexpectedMember",
     [] {
         return W()
             .Header(1)
             .Library(LIBRARY, "Game")
             .Class(1, zrtest::CACHE_CLASS, {{"command", W::STRING}}, LIBRARY)
             .Bytes();
     },
     "unexpected member 'command'"},
    {"MemberOfAnotherType",
     [] {
         // The member's name is right here and its type byte differs. The next row keeps the type
         // byte as well and changes just the class name beside it.
         return W()
             .Header(1)
             .Library(LIBRARY, "Game")
             .Class(1, zrtest::CACHE_CLASS, {{"cacheObjects", W::OBJECT}}, LIBRARY)
             .Bytes();
     },
     "has an unexpected type"},
    {"MemberOfAnotherClass",
     [] {
         return W()
             .Header(1)
             .Library(LIBRARY, "Game")
             .Class(1, zrtest::CACHE_CLASS, {{"cacheObjects", W::SYSTEM_CLASS, 0, "System.Object"}}, LIBRARY)
             .Bytes();
     },
     "has an unexpected class"},
    {"UnexpectedRecordKind", [] { return Cache([](W& w) { w.Byte(8).Byte(W::INT32).Int32(5); }); },
     "a record of kind 8"},
    {"ReferenceToAMissingObject", [] { return Cache([](W& w) { w.Reference(77); }); }, "missing object 77"},
    {"ObjectIdUsedTwice",
     [] {
         return Cache([](W& w) {
             // Null pairs complete the dictionary, so the string after it is a separate top-level
             // object that takes id 3 again.
             Documents(w, [](W& p) { p.Null(); });
             w.String(3, "x");
         });
     },
     "object 3 appears twice"},
    {"DuplicateKey",
     [] {
         return Cache([](W& w) {
             // The two key texts are different objects, 100001 and 100003, with equal content, so
             // it is the key that repeats and not an object id.
             Documents(w, [](W& p) { Pairs(p, {"a", "a"}, [](W& v) { v.Reference(1000); }); });
             Bank(w, 1);
         });
     },
     "appears twice"},
    {"SharedBankBeyondTheBudget",
     [] {
         // The stream holds the 4096 balances once, but 600 documents refer to them, which makes
         // 600 * 4096 = 2457600 balances if each is built in full. The limit has to count what the
         // references expand to, not the records read.
         return Cache([](W& w) {
             std::vector<std::string> keys;
             for (int i = 0; i < 600; ++i) keys.push_back("key-" + std::to_string(i));
             // Capturing `keys` by reference works because Cache() runs the callback before it
             // returns.
             Documents(w, [&keys](W& p) { Pairs(p, keys, [](W& v) { v.Reference(1000); }); });
             Bank(w, 4096);
         });
     },
     "more than a cache holds"},
    {"RootThatIsNoCache", [] { return W().Header(5).String(5, "x").End().Bytes(); }, "the root is not a cache"},
    {"OtherStreamVersion", [] { return W().Header(1, 2).Bytes(); }, "version 2.0"},
    {"UndeclaredLibrary",
     [] {
         return W()
             .Header(1)
             .Class(1, zrtest::CACHE_CLASS, {{"cacheObjects", W::SYSTEM_CLASS, 0, zrtest::DOCUMENTS}}, 9)
             .Bytes();
     },
     "undeclared library"},
    {"UnbalancedTypeName",
     [] { return W().Header(1).Class(1, "System.Collections.Generic.Dictionary`2[[System.String", {}).Bytes(); },
     "unmatched '['"},
    {"NoMessageEnd",
     [] {
         StreamBytes stream = Cache([](W& w) { Documents(w, [](W& p) { p.Null(); }); });
         // End() writes a single byte, so this takes away exactly the end record and leaves the
         // rest whole.
         stream.pop_back();
         return stream;
     },
     "ends early"},
};

class RefusedStreamTest : public ::testing::TestWithParam<RefusedStream> {};

TEST_P(RefusedStreamTest, IsRefusedWithItsReason) {
    const StreamBytes stream = GetParam().build();
    // A try block rather than EXPECT_THROW, because the message has to be read too. An exception
    // of another type is not caught here and fails the test.
    try {
        static_cast<void>(ServerCacheUtils::Deserialize(stream));
        FAIL() << "the stream was accepted";
    } catch (const ZRCore::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(HostileStreams, RefusedStreamTest, ::testing::ValuesIn(REFUSED_STREAMS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZRVorna
