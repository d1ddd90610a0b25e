# Bakes the scenes' navigation meshes into built-data/. The tool runs again whenever it or the data has changed,
# and leaves a mesh alone if the colliders of its scene are still the same.
hg_find_sources(bake_sources tools/bake)
hg_add_program(hollowgrin-bake SOURCES ${bake_sources} LIBRARIES hg_tools)

file(GLOB_RECURSE shaping_data CONFIGURE_DEPENDS data/*.json data/*.glb data/*.png)
add_custom_command(OUTPUT navigation.stamp
    COMMAND hollowgrin-bake
    COMMAND ${CMAKE_COMMAND} -E touch navigation.stamp
    DEPENDS hollowgrin-bake ${shaping_data}
    COMMENT "Baking navigation meshes")
add_custom_target(navigation-meshes ALL DEPENDS navigation.stamp)

add_dependencies(hollowgrin navigation-meshes)
add_dependencies(hollowgrin-drive navigation-meshes)
