/*
 * Keeps the last initialisation failure reported, for the program to read afterwards.
 */
#include "StartupFailure.h"

#include <exception>
#include <string_view>

#include "sdk/core/Bootstrap.h"

StartupFailure::StartupFailure()
    : m_failed(ZRCore::Bootstrap::InitialisationFailed().Subscribe(
          [this](std::string_view context, const std::exception& exception) {
              // Copied into strings, since the arguments are only borrowed for the call.
              m_failure = Failure{std::string(context), exception.what()};
          })) {}
