/*
 * Links the static QuellixPlugin in, so Qt registers it at start-up.
 */
#include <QtPlugin>
Q_IMPORT_PLUGIN(QuellixPlugin)
