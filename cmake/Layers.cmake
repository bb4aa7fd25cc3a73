# A layer's headers are reached through a view directory that holds one link, named like the
# folder, to src/<folder>: a target sees the views of what it links and nothing else, so an
# include that goes up the order fails to compile.
set(TALLSTACK_LAYER_VIEWS ${CMAKE_BINARY_DIR}/layers)

function(tallstack_layer_view target folder)
  set(view ${TALLSTACK_LAYER_VIEWS}/${folder})
  file(MAKE_DIRECTORY ${view})
  if(NOT EXISTS ${view}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${view})
endfunction()

# tallstack_game_layer(folder below): the library tallstack_<folder> of src/<folder>/*.cpp,
# linking the layer below.
function(tallstack_game_layer folder below)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(tallstack_${folder} STATIC ${sources})
  tallstack_layer_view(tallstack_${folder} ${folder})
  target_link_libraries(tallstack_${folder} PUBLIC tallstack_${below})
endfunction()
