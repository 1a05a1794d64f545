import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The paint calculator: the kind of estimate, the surface and its brands, the package of the
// service, the measures, then the estimate and the disclaimers. Opened from a painter, it
// estimates the painted surfaces instead: one row a surface and shade, their areas, the paint.
FormPage {
    id: root
    maximumWidth: 380
    spacing: 14
    readonly property bool projectMode: Hub.paintProject.rows.count > 0
    title: root.projectMode ? qsTr("Estimate the paint for your shades") : qsTr("Estimate the cost of your paint job")
    primaryName: "calcCalculate"
    primaryText: root.projectMode ? Hub.PaintCalculationManager.ProjectEstimateButton.text : Hub.PaintCalculationManager.CalculateButton.text
    primaryEnabled: root.projectMode || Hub.PaintCalculationManager.CalculateButton.interactable
    onPrimaryClicked: root.projectMode ? Hub.PaintCalculationManager.ProjectEstimateButton.click() : Hub.PaintCalculationManager.CalculateButton.click()

    RetryPanel {
        objectName: "calcRetry"
        Layout.fillWidth: true
        load: Hub.PaintCalculationManager.listsLoad
    }
    ColumnLayout {
        objectName: "calcProject"
        Layout.fillWidth: true
        visible: root.projectMode
        spacing: 10
        Label {
            Layout.fillWidth: true
            text: Hub.paintProject.roomName
            font.pixelSize: Theme.subtitle
            font.weight: Font.DemiBold
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: Hub.paintProject.rows
            delegate: Rectangle {
                id: projectRow
                required property var item
                required property int index
                objectName: "calcProjectRow" + index
                Layout.fillWidth: true
                implicitHeight: rowBody.implicitHeight + 20
                radius: Theme.radius
                color: "white"
                border.color: "#D6E6F2"
                ColumnLayout {
                    id: rowBody
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 6
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Rectangle {
                            implicitWidth: 36
                            implicitHeight: 36
                            radius: 18
                            color: projectRow.item.swatch.color
                            border.color: Theme.muted
                            Accessible.ignored: true
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label {
                                Layout.fillWidth: true
                                text: projectRow.item.surfaceText.text
                                font.weight: Font.DemiBold
                                color: Theme.text
                                wrapMode: Text.WordWrap
                            }
                            Label {
                                Layout.fillWidth: true
                                text: projectRow.item.shadeText.text
                                color: Theme.muted
                                font.pixelSize: Theme.caption
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                    BoundComboBox {
                        objectName: "calcProjectKind" + projectRow.index
                        Layout.fillWidth: true
                        label: qsTr("Surface type")
                        dropdown: projectRow.item.kindDropdown
                    }
                    BoundTextField {
                        objectName: "calcProjectArea" + projectRow.index
                        Layout.fillWidth: true
                        label: qsTr("Area (m²)")
                        accessibleName: qsTr("Area of %1 in square metres").arg(projectRow.item.surfaceText.text)
                        field: projectRow.item.areaInput
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*[.,]?[0-9]*/ }
                    }
                    Label {
                        objectName: "calcProjectResult" + projectRow.index
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: projectRow.item.resultText.text
                        color: Theme.brandDark
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
        Label {
            objectName: "calcProjectTotal"
            Layout.fillWidth: true
            visible: text !== ""
            text: Hub.paintProject.totalText.text
            font.pixelSize: Theme.subtitle
            font.weight: Font.DemiBold
            color: Theme.text
        }
    }

    RowLayout {
        objectName: "calcTypeToggles"
        Layout.fillWidth: true
        visible: !root.projectMode
        spacing: 8
        Repeater {
            model: Hub.PaintCalculationManager.calculatorTypeToggles
            delegate: CalcToggleButton {
                required property BaseToggleModifier modelData
                required property int index
                objectName: "calcTypeToggle" + index
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                modifier: modelData
            }
        }
    }

    BoundComboBox {
        objectName: "calcSurfaceType"
        Layout.fillWidth: true
        visible: !root.projectMode
        label: qsTr("Surface type")
        dropdown: Hub.PaintCalculationManager.surfaceTypeDropdown
    }
    BoundComboBox {
        objectName: "calcSurfaceCondition"
        Layout.fillWidth: true
        label: qsTr("Surface condition")
        dropdown: Hub.PaintCalculationManager.surfaceConditionDropdown
    }
    BoundComboBox {
        objectName: "calcBrand"
        Layout.fillWidth: true
        visible: !root.projectMode
        label: qsTr("Brand")
        dropdown: Hub.PaintCalculationManager.brandsDropdown
    }
    BoundComboBox {
        objectName: "calcCeilingBrand"
        Layout.fillWidth: true
        visible: !root.projectMode && Hub.PaintCalculationManager.brandsCeilingGroup.visible
        label: qsTr("Ceiling brand")
        dropdown: Hub.PaintCalculationManager.brandsCeilingDropdown
    }
    BoundComboBox {
        objectName: "calcPackage"
        Layout.fillWidth: true
        visible: !root.projectMode && Hub.PaintCalculationManager.packageInputBox.visible
        label: qsTr("Package")
        dropdown: Hub.PaintCalculationManager.packagesDropdown
    }

    BoundTextField {
        objectName: "calcFloorArea"
        Layout.fillWidth: true
        visible: !root.projectMode && Hub.PaintCalculationManager.GeneralCalculationInputs.visible
        label: qsTr("Floor area (sq ft)")
        placeholderText: Hub.PaintCalculationManager.floorAreaInput.placeholder
        field: Hub.PaintCalculationManager.floorAreaInput
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }
    ColumnLayout {
        objectName: "calcExteriorInputs"
        Layout.fillWidth: true
        visible: !root.projectMode && Hub.PaintCalculationManager.ExteriorCalculationInputs.visible
        spacing: 14
        BoundTextField {
            objectName: "calcRoofArea"
            Layout.fillWidth: true
            label: qsTr("Roof area (sq ft)")
            placeholderText: Hub.PaintCalculationManager.roofAreaInput.placeholder
            field: Hub.PaintCalculationManager.roofAreaInput
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        }
        BoundTextField {
            objectName: "calcFloors"
            Layout.fillWidth: true
            label: qsTr("Number of floors")
            placeholderText: Hub.PaintCalculationManager.noOfFloorsInput.placeholder
            field: Hub.PaintCalculationManager.noOfFloorsInput
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        }
    }

    after: [
        Rectangle {
            objectName: "calcCostPanel"
            Layout.fillWidth: true
            visible: !root.projectMode && Hub.PaintCalculationManager.costShowPanel.visible
            implicitHeight: costText.implicitHeight + 32
            radius: Theme.radius
            color: Theme.brandLight
            border.color: Theme.brand
            RowLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12
                Image {
                    source: "../images/calc-estimate.svg"
                    sourceSize.width: 36; sourceSize.height: 36
                }
                Label {
                    id: costText
                    objectName: "calcCostText"
                    Layout.fillWidth: true
                    text: Hub.PaintCalculationManager.costShowText.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.subtitle
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
            }
        },
        AppButton {
            objectName: "calcBookPainters"
            Layout.fillWidth: true
            visible: root.projectMode
            highlighted: Hub.paintProject.estimated
            text: qsTr("Book painters for this")
            onClicked: Hub.serviceRequisitionController.BookProject()
        },
        AppButton {
            objectName: "calcDropProject"
            Layout.fillWidth: true
            visible: root.projectMode
            flat: true
            text: qsTr("Estimate something else")
            onClicked: Hub.paintProject.Clear()
        },
        AppButton {
            objectName: "calcDisclaimer"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Disclaimer")
            onClicked: Hub.PaintCalculationManager.ShowDisclaimer()
        }
    ]
}
