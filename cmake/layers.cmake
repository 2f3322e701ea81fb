# book_layer(<folder> [<libraries>...]) makes a library of the sources in a folder and in the folders below it, less
# its main.cpp and the sources of the layers made before it: a folder below that is a layer of its own comes first.
#
# A layer's headers are reached through a link that only the layer and its users have on their include path, under
# the path they are included by, so an include that points the wrong way fails to build.
function(book_layer folder)
  get_filename_component(name ${folder} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  get_property(taken GLOBAL PROPERTY book_layer_sources)
  foreach(source ${taken})
    list(REMOVE_ITEM sources ${source})
  endforeach()
  book_library(${name} ${folder} "${sources}" ${ARGN})
  get_filename_component(parent ${include_root}/${included_as} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_root}/${included_as} SYMBOLIC)
endfunction()

# book_files_layer(<name> <folder> <files> [<libraries>...]) makes a layer of a few files of a folder whose other files
# belong to a layer above it. Only the headers among these files are reached through it.
function(book_files_layer name folder files)
  list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  book_library(${name} ${folder} "${sources}" ${ARGN})
  file(MAKE_DIRECTORY ${include_root}/${included_as})
  foreach(file ${files})
    get_filename_component(file_name ${file} NAME)
    if(file_name MATCHES "\\.h$")
      file(CREATE_LINK ${file} ${include_root}/${included_as}/${file_name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# The library <name>_layer, also called book::<name>. The folder's headers are included by its path less the first
# folder (src/ or tools/): `included_as`, below `include_root`.
macro(book_library name folder sources)
  add_library(${name}_layer STATIC ${sources})
  add_library(book::${name} ALIAS ${name}_layer)
  target_link_libraries(${name}_layer PUBLIC ${ARGN})
  set_property(GLOBAL APPEND PROPERTY book_layer_sources ${sources})

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  string(REGEX REPLACE "^[^/]+/(.*)$" "\\1" included_as ${folder})
  file(MAKE_DIRECTORY ${include_root})
  target_include_directories(${name}_layer PUBLIC ${include_root})
endmacro()
