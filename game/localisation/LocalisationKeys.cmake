# Generates the localisation key catalogue before the game compiles, into the game's own include
# root as "generated/LocalisationKeys.h", from the key list beside the localisation tables.
set(ZR_LOCALISATION_KEY_LIST "${CMAKE_SOURCE_DIR}/assets/Resources/Configs/Localisation/LocalisationKeys.txt")
set(ZR_LOCALISATION_KEY_GENERATOR "${CMAKE_SOURCE_DIR}/game/localisation/GenerateLocalisationKeys.cmake")
set(ZR_LOCALISATION_KEY_HEADER "${ZR_INCLUDE_ROOTS}/zr_game/generated/LocalisationKeys.h")

add_custom_command(
  OUTPUT "${ZR_LOCALISATION_KEY_HEADER}"
  COMMAND "${CMAKE_COMMAND}" -DTABLE=${ZR_LOCALISATION_KEY_LIST} -DOUTPUT=${ZR_LOCALISATION_KEY_HEADER}
          -P "${ZR_LOCALISATION_KEY_GENERATOR}"
  DEPENDS "${ZR_LOCALISATION_KEY_LIST}" "${ZR_LOCALISATION_KEY_GENERATOR}" "${CMAKE_SOURCE_DIR}/cmake/WriteIfChanged.cmake"
  COMMENT "Generating the localisation key catalogue"
  VERBATIM)
add_custom_target(zr_localisation_keys DEPENDS "${ZR_LOCALISATION_KEY_HEADER}")
add_dependencies(zr_game zr_localisation_keys)
