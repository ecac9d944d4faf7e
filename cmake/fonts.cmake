# Fonts: the substitutes for the faces the pages name, copied beside the
# executable so the program looks the same whatever the system's font setup.
# The install and the Debian package carry these copies too, rather than
# depending on the font packages: the page layouts are measured against these
# very files, and another version of a font package may change its widths.
set(VELORAN_FONT_FILES
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf
  /usr/share/fonts/opentype/inter/InterDisplay-Black.otf
)
set(VELORAN_FONT_OUTPUTS)
foreach(font ${VELORAN_FONT_FILES})
  get_filename_component(name ${font} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${font} ${CMAKE_BINARY_DIR}/fonts/${name}
    DEPENDS ${font})
  list(APPEND VELORAN_FONT_OUTPUTS ${CMAKE_BINARY_DIR}/fonts/${name})
endforeach()
# The font configuration that makes these files the only fonts the program sees.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts/fonts.conf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/cmake/fonts.conf ${CMAKE_BINARY_DIR}/fonts/fonts.conf
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/fonts.conf)
list(APPEND VELORAN_FONT_OUTPUTS ${CMAKE_BINARY_DIR}/fonts/fonts.conf)
add_custom_target(veloran_fonts ALL DEPENDS ${VELORAN_FONT_OUTPUTS})

