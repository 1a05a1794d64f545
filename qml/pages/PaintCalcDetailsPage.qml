import QtQuick
import Quellix

// Not built yet: shows the page title.
PlaceholderPage {
}
