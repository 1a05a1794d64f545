pragma Singleton
import QtQuick
import Quellix

// Colours, the type scale and the spacing every page uses; pages name a size here rather
// than giving pixels.
QtObject {
    readonly property color brand: Qt.rgba(4 / 255, 120 / 255, 185 / 255, 1)
    readonly property color brandDark: "#035A8B"
    readonly property color brandLight: "#EAF4FB"
    readonly property color line: "#D6E6F2"
    readonly property color accent: "#F5A623"
    readonly property color surface: "#FFFFFF"
    readonly property color text: "#1F2933"
    readonly property color muted: "#66788A"
    readonly property int headerHeight: 56
    readonly property int radius: 12

    // Type scale (pixel sizes).
    readonly property int display: 28   // the app's name on the splash page
    readonly property int headline: 22  // the title of a page's content
    readonly property int title: 19     // the header, section titles, totals
    readonly property int subtitle: 16  // message text, menu entries, emphasised lines
    readonly property int body: 15      // buttons, list rows, running text
    readonly property int label: 14     // small buttons and toggles
    readonly property int caption: 13   // field captions, tile names, column heads
    readonly property int overline: 12  // badges
    readonly property int symbol: 38    // glyphs drawn as text (rating stars)

    // Spacing.
    readonly property int pageMargin: 24
    readonly property int spacing: 12
}
