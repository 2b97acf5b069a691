# Writes the parameter catalogue header from ParameterCatalogue.csv.
#   cmake -DTABLE=<csv> -DOUTPUT=<header> -P GenerateParameterCatalogue.cmake
# Each row "key,Class,type" becomes one parameter class; a malformed row, an unknown type or a
# repeated key or class fails the build rather than leaving a parameter out.

cmake_minimum_required(VERSION 3.25)

set(types_int32 "std::int32_t")
set(types_int64 "std::int64_t")
set(types_float32 "float")
set(types_float64 "double")
set(types_text "std::string")
set(types_bool "bool")

file(STRINGS "${TABLE}" rows)
set(classes "")
set(keys "")
set(seen_keys "")
set(seen_classes "")
set(count 0)
foreach(row IN LISTS rows)
  if(row MATCHES "^#" OR row STREQUAL "key,class,type" OR row STREQUAL "")
    continue()
  endif()
  if(NOT row MATCHES "^([a-z0-9_]+),([A-Za-z0-9_]+),([a-z0-9]+)$")
    message(FATAL_ERROR "${TABLE}: malformed row '${row}'")
  endif()
  set(key "${CMAKE_MATCH_1}")
  set(class "${CMAKE_MATCH_2}")
  set(type "${CMAKE_MATCH_3}")
  if(NOT DEFINED types_${type})
    message(FATAL_ERROR "${TABLE}: unknown type '${type}' of '${key}'")
  endif()
  if(key IN_LIST seen_keys OR class IN_LIST seen_classes)
    message(FATAL_ERROR "${TABLE}: '${key}' or '${class}' appears twice")
  endif()
  list(APPEND seen_keys "${key}")
  list(APPEND seen_classes "${class}")
  string(APPEND classes "using ${class} = NamedParameter<\"${key}\", ${types_${type}}>;\n")
  string(APPEND keys "    \"${key}\",\n")
  math(EXPR count "${count} + 1")
endforeach()

set(text "#pragma once
// Generated from sdk/analytics/ParameterCatalogue.csv by GenerateParameterCatalogue.cmake: edit the table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZRAnalytics::Analytics::AnalyticParameterTypes {

${classes}
// Every key above, in table order.
inline constexpr std::array<std::string_view, ${count}> CATALOGUE_KEYS{
${keys}};

}  // namespace ZRAnalytics::Analytics::AnalyticParameterTypes
")

# Rewritten only when it changes, so that a touched table does not rebuild the whole SDK.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/WriteIfChanged.cmake")
zr_write_if_changed("${OUTPUT}" "${text}")
