import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The paint calculator: the kind of estimate, the surface and its brands, the package of the
// service, the measures, then the estimate and the disclaimers.
Item {
    id: root
    property var page
    readonly property var calc: hub.PaintCalculationManager

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 48
        clip: true

        // A tap beside the fields ends the edit in progress, so the button can follow.
        MouseArea {
            width: parent.width
            height: Math.max(parent.height, form.implicitHeight + 48)
            onClicked: root.forceActiveFocus()
        }

        ColumnLayout {
            id: form
            x: (parent.width - width) / 2
            y: 20
            width: Math.min(root.width - 40, 380)
            spacing: 14

            Label {
                Layout.fillWidth: true
                text: "Estimate the cost of your paint job"
                font.pixelSize: 19
                font.weight: Font.DemiBold
                color: Theme.brand
                wrapMode: Text.WordWrap
            }

            RowLayout {
                objectName: "calcTypeToggles"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: root.calc.calculatorTypeToggles
                    delegate: CalcToggleButton {
                        required property var modelData
                        required property int index
                        objectName: "calcTypeToggle" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        modifier: modelData
                    }
                }
            }

            BoundComboBox {
                objectName: "calcSurfaceType"
                Layout.fillWidth: true
                label: "Surface type"
                dropdown: root.calc.surfaceTypeDropdown
            }
            BoundComboBox {
                objectName: "calcSurfaceCondition"
                Layout.fillWidth: true
                label: "Surface condition"
                dropdown: root.calc.surfaceConditionDropdown
            }
            BoundComboBox {
                objectName: "calcBrand"
                Layout.fillWidth: true
                label: "Brand"
                dropdown: root.calc.brandsDropdown
            }
            BoundComboBox {
                objectName: "calcCeilingBrand"
                Layout.fillWidth: true
                visible: root.calc.brandsCeilingGroup.visible
                label: "Ceiling brand"
                dropdown: root.calc.brandsCeilingDropdown
            }
            BoundComboBox {
                objectName: "calcPackage"
                Layout.fillWidth: true
                visible: root.calc.packageInputBox.visible
                label: "Package"
                dropdown: root.calc.packagesDropdown
            }

            BoundTextField {
                objectName: "calcFloorArea"
                Layout.fillWidth: true
                visible: root.calc.GeneralCalculationInputs.visible
                label: "Floor area (sq ft)"
                placeholderText: root.calc.floorAreaInput.placeholder
                field: root.calc.floorAreaInput
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            }
            ColumnLayout {
                objectName: "calcExteriorInputs"
                Layout.fillWidth: true
                visible: root.calc.ExteriorCalculationInputs.visible
                spacing: 14
                BoundTextField {
                    objectName: "calcRoofArea"
                    Layout.fillWidth: true
                    label: "Roof area (sq ft)"
                    placeholderText: root.calc.roofAreaInput.placeholder
                    field: root.calc.roofAreaInput
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                }
                BoundTextField {
                    objectName: "calcFloors"
                    Layout.fillWidth: true
                    label: "Number of floors"
                    placeholderText: root.calc.noOfFloorsInput.placeholder
                    field: root.calc.noOfFloorsInput
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                AppButton {
                    objectName: "calcCalculate"
                    Layout.fillWidth: true
                    text: root.calc.CalculateButton.text
                    highlighted: true
                    enabled: root.calc.CalculateButton.interactable
                    onClicked: root.calc.CalculateButton.click()
                }
                AppButton {
                    objectName: "calcDisclaimer"
                    Layout.fillWidth: true
                    text: "Disclaimer"
                    onClicked: root.calc.ShowDisclaimer()
                }
            }

            Rectangle {
                objectName: "calcCostPanel"
                Layout.fillWidth: true
                visible: root.calc.costShowPanel.visible
                implicitHeight: costText.implicitHeight + 32
                radius: Theme.radius
                color: "#EAF4FB"
                border.color: Theme.brand
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 12
                    Image {
                        source: "../images/calc-estimate.svg"
                        sourceSize: Qt.size(36, 36)
                    }
                    Label {
                        id: costText
                        objectName: "calcCostText"
                        Layout.fillWidth: true
                        text: root.calc.costShowText.text
                        wrapMode: Text.WordWrap
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
            }
        }
    }
}
