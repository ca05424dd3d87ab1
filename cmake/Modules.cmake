# How a folder of src/ becomes libraries. Sources are found by pattern, so no list names them.

# One set of precompiled headers, compiled once and shared by the targets that ask for it.
function(brivol_header_set name)
    cmake_parse_arguments(ARG "" "" "LINKS;HEADERS" ${ARGN})
    if(NOT BRIVOL_PRECOMPILE)
        return()
    endif()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name}_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name}_headers PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name}_headers PRIVATE ${ARG_HEADERS})
endfunction()

function(brivol_use_header_set target name)
    if(BRIVOL_PRECOMPILE)
        target_precompile_headers(${target} REUSE_FROM ${name}_headers)
    endif()
endfunction()

set(BRIVOL_CORE_HEADERS
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <ranges> <set> <span> <vector>
    <QDateTime> <QDir> <QHash> <QLocale> <QObject> <QString> <QStringList>)
set(BRIVOL_WIDGET_HEADERS ${BRIVOL_CORE_HEADERS}
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
    <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPushButton> <QTableView> <QTimer> <QToolBar>)
brivol_header_set(core LINKS Qt6::Core HEADERS ${BRIVOL_CORE_HEADERS})
brivol_header_set(widget LINKS Qt6::Widgets HEADERS ${BRIVOL_WIDGET_HEADERS})

function(brivol_library target header_set)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    brivol_use_header_set(${target} ${header_set})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set_property(GLOBAL APPEND PROPERTY BRIVOL_LIBRARIES ${target})
    set_property(GLOBAL APPEND PROPERTY BRIVOL_LIBRARIES_${folder} ${target})
endfunction()

# The rules and SQL of the calling folder: all of it but windows/ and the programs of its own in reader/.
# Never links Qt Widgets.
function(brivol_rules target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(FILTER sources EXCLUDE REGEX "^(windows/|reader/|main\\.cpp$)")
    brivol_library(${target} core SOURCES ${sources} LINKS Qt6::Core ${ARGN})
endfunction()

# The widgets found under `folder`, which is relative to the calling one.
function(brivol_windows target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    brivol_library(${target} widget SOURCES ${sources} LINKS Qt6::Widgets ${ARGN})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # Or else moc, which only watches the files that it has seen, would miss a header that has just been added.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# Lets `target` see Qt Multimedia, its headers and libraries, without the definitions that would set it apart
# from the shared precompiled headers.
function(brivol_see_multimedia target)
    foreach(library Qt6::Multimedia Qt6::MultimediaWidgets)
        target_link_libraries(${target} PRIVATE $<LINK_ONLY:${library}>)
        target_include_directories(${target} SYSTEM PRIVATE
                                   $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
endfunction()

# Compiles every file under resources/ into `target`; common/pictures.h gives their paths.
function(brivol_resources target)
    set(folder ${PROJECT_SOURCE_DIR}/resources)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    list(TRANSFORM files REPLACE "^(.+)$" "<file alias=\"\\1\">${folder}/\\1</file>")
    list(JOIN files "\n" entries)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/brivol.qrc)
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource>\n${entries}\n</qresource></RCC>\n")
    qt_add_resources(sources ${list})
    target_sources(${target} PRIVATE ${sources})
endfunction()
