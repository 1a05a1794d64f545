# The colour benchmarks lay out a real GridView of the app's QML module.
if(TARGET bench_colours)
  target_link_libraries(bench_colours PRIVATE quellixplugin quellix_qml quellix_qmlplugin Qt6::Quick)
endif()
