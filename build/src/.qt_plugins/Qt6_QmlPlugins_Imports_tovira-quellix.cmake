set(qml_import_scanner_imports_count 0)

