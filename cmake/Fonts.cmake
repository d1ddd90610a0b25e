# Fonts are a dependency like any library. They go, with their licences, into a second data folder that the build makes.
set(HG_BUILT_DATA ${PROJECT_BINARY_DIR}/built-data)

# Takes typefaces from where a package of Debian's puts them, or from wherever CMAKE_INCLUDE_PATH says.
function(hg_take_fonts package folder)
    foreach(name ${ARGN})
        find_file(FONT_${name} ${name} PATHS /usr/share/fonts/truetype/${folder} REQUIRED)
        configure_file(${FONT_${name}} ${HG_BUILT_DATA}/fonts/${name} COPYONLY)
    endforeach()

    set(licence /usr/share/doc/${package}/copyright)
    if(EXISTS ${licence})
        configure_file(${licence} ${HG_BUILT_DATA}/fonts/${package}-licence.txt COPYONLY)
    else()
        message(WARNING "The licence of ${package} was not found. Add it before passing this build on.")
    endif()
endfunction()

hg_take_fonts(fonts-roboto-unhinted roboto/unhinted RobotoCondensed-Regular.ttf RobotoCondensed-Bold.ttf)
hg_take_fonts(fonts-cmu cmu cmuntt.ttf cmuntb.ttf)
