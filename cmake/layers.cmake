# book_layer(<folder> [<libraries>...]) makes a library of the sources in a folder, less its main.cpp.
#
# A layer's headers are reached through a link that only the layer and its users have on their include path,
# so an include that points the wrong way fails to build.
function(book_layer folder)
  get_filename_component(name ${folder} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_layer STATIC ${sources})
  add_library(book::${name} ALIAS ${name}_layer)

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_root}/${name} SYMBOLIC)
  target_include_directories(${name}_layer PUBLIC ${include_root})
  target_link_libraries(${name}_layer PUBLIC ${ARGN})
endfunction()
