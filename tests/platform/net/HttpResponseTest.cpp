/*
 * Checks which pairs of error and status code a response counts as a success, with no client or
 * server involved.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpResponse.h"

namespace platform {
namespace {

TEST(HttpResponseTest, OnlyACompletedResponseWithAStatusFrom1To399IsASuccess) {
    struct Case {
        HttpErrorKind error;
        int statusCode;
        bool success;
    };
    // The edges are 0 against 1 and 399 against 400. The Timeout row carries a 200 to show that an
    // error outweighs a good status.
    for (const Case& testCase : {Case{HttpErrorKind::None, 200, true}, Case{HttpErrorKind::None, 1, true},
                                 Case{HttpErrorKind::None, 399, true}, Case{HttpErrorKind::None, 0, false},
                                 Case{HttpErrorKind::None, 400, false}, Case{HttpErrorKind::Protocol, 404, false},
                                 Case{HttpErrorKind::Connection, 0, false}, Case{HttpErrorKind::Timeout, 200, false}}) {
        HttpResponse response;
        response.error = testCase.error;
        response.statusCode = testCase.statusCode;
        EXPECT_EQ(response.IsSuccessStatus(), testCase.success)
            << "error " << static_cast<int>(testCase.error) << ", status " << testCase.statusCode;
    }
}

}  // namespace
}  // namespace platform
