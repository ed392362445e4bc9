# The layers, lowest first, as "name:folder,folder". A layer may include only itself and those before it.
# A file belongs to the layer with the longest matching folder. The build and the layer check both read this table.
set(LAYERS
    engine:engine
    core:core
    ui-lib:ui-lib
    model:app,platform,level,liveops,merge,town,level-document
    kit:ui
    board-views:board/views
    board:board
    settings:settings
    store:store
    game:game
    hub:hub
    merge-ui:merge-ui
    town-ui:town-ui
    liveops-ui:liveops-ui
    editor:editor
    startup:startup)

set(LAYER_NAMES "")
foreach(row IN LISTS LAYERS)
    string(REGEX REPLACE "[:,]" ";" folders ${row})
    list(POP_FRONT folders layer)
    list(APPEND LAYER_NAMES ${layer})
    foreach(folder IN LISTS folders)
        set(LAYER_OF_${folder} ${layer})
    endforeach()
endforeach()

# Sets `result` to the layer of a path relative to src/, or to nothing.
function(plumvale_layer_of path result)
    while(path AND NOT DEFINED LAYER_OF_${path})
        cmake_path(GET path PARENT_PATH path)
    endwhile()
    set(${result} "${LAYER_OF_${path}}" PARENT_SCOPE)
endfunction()
