# book_layer(<folder> [<libraries>...]) makes a library of the sources in a folder and in the folders below it, less
# its main.cpp and the files of the layers made before it: a folder below that is a layer of its own comes first. The
# main.cpp, if there is one, is compiled from where `<name>_main` says, as the layer's sources are.
#
# A layer's files are reached through links, one for each file, that only the layer and its users have on their include
# path, under the path they are included by. Its sources are compiled from there too, so that an include relative to a
# source finds only the files of the source's own layer, and an include that points the wrong way fails to build.
function(book_layer folder)
  get_filename_component(name ${folder} NAME)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  get_property(taken GLOBAL PROPERTY book_layer_files)
  foreach(file ${taken})
    list(REMOVE_ITEM files ${file})
  endforeach()
  set(main ${files})
  list(FILTER main INCLUDE REGEX "/main\\.cpp$")
  list(REMOVE_ITEM files ${main})
  book_library(${name} ${folder} "${files}" ${ARGN})
  if(main)
    book_link(${folder} ${main} main_link)
    set(${name}_main ${main_link} PARENT_SCOPE)
  endif()
endfunction()

# book_files_layer(<name> <folder> <files> [<libraries>...]) makes a layer of a few files of a folder whose other files
# belong to a layer above it.
function(book_files_layer name folder files)
  list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
  book_library(${name} ${folder} "${files}" ${ARGN})
endfunction()

# The library <name>_layer, also called book::<name>, of some files of a folder. Its files are included by their path
# less the first folder (src/ or tools/), below `include_root`.
macro(book_library name folder files)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_root})  # a link of a file that left the layer would still be found
  set(sources)
  foreach(file ${files})
    book_link(${folder} ${file} link)
    if(file MATCHES "\\.cpp$")
      list(APPEND sources ${link})
    endif()
  endforeach()
  add_library(${name}_layer STATIC ${sources})
  add_library(book::${name} ALIAS ${name}_layer)
  target_link_libraries(${name}_layer PUBLIC ${ARGN})
  target_include_directories(${name}_layer PUBLIC ${include_root})
  set_property(GLOBAL APPEND PROPERTY book_layer_files ${files})
endmacro()

# Links a file of a folder below `include_root`, where <link> names it.
macro(book_link folder file link)
  file(RELATIVE_PATH in_folder ${PROJECT_SOURCE_DIR}/${folder} ${file})
  string(REGEX REPLACE "^[^/]+/(.*)$" "\\1" included_as ${folder})
  set(${link} ${include_root}/${included_as}/${in_folder})
  get_filename_component(parent ${${link}} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${file} ${${link}} SYMBOLIC)
endmacro()
