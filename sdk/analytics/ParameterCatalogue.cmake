# Generates the parameter catalogue header before the SDK compiles. It goes into the SDK's own
# include root, beside the link to the source folder, as "generated/AnalyticParameterCatalogue.h":
# generated code of the SDK is visible exactly where the SDK's headers are, and nowhere else.
set(ZR_PARAMETER_TABLE "${CMAKE_SOURCE_DIR}/sdk/analytics/ParameterCatalogue.csv")
set(ZR_PARAMETER_GENERATOR "${CMAKE_SOURCE_DIR}/sdk/analytics/GenerateParameterCatalogue.cmake")
set(ZR_PARAMETER_HEADER "${ZR_INCLUDE_ROOTS}/zr_sdk/generated/AnalyticParameterCatalogue.h")

add_custom_command(
  OUTPUT "${ZR_PARAMETER_HEADER}"
  COMMAND "${CMAKE_COMMAND}" -DTABLE=${ZR_PARAMETER_TABLE} -DOUTPUT=${ZR_PARAMETER_HEADER}
          -P "${ZR_PARAMETER_GENERATOR}"
  DEPENDS "${ZR_PARAMETER_TABLE}" "${ZR_PARAMETER_GENERATOR}" "${CMAKE_SOURCE_DIR}/cmake/WriteIfChanged.cmake"
  COMMENT "Generating the analytics parameter catalogue"
  VERBATIM)
add_custom_target(zr_parameter_catalogue DEPENDS "${ZR_PARAMETER_HEADER}")
add_dependencies(zr_sdk zr_parameter_catalogue)
