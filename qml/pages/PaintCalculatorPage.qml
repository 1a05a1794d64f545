import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The paint calculator: the kind of estimate, the surface and its brands, the package of the
// service, the measures, then the estimate and the disclaimers.
FormPage {
    id: root
    maximumWidth: 380
    spacing: 14
    title: qsTr("Estimate the cost of your paint job")
    primaryName: "calcCalculate"
    primaryText: Hub.PaintCalculationManager.CalculateButton.text
    primaryEnabled: Hub.PaintCalculationManager.CalculateButton.interactable
    onPrimaryClicked: Hub.PaintCalculationManager.CalculateButton.click()

    RetryPanel {
        objectName: "calcRetry"
        Layout.fillWidth: true
        load: Hub.PaintCalculationManager.listsLoad
    }
    RowLayout {
        objectName: "calcTypeToggles"
        Layout.fillWidth: true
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
        label: qsTr("Brand")
        dropdown: Hub.PaintCalculationManager.brandsDropdown
    }
    BoundComboBox {
        objectName: "calcCeilingBrand"
        Layout.fillWidth: true
        visible: Hub.PaintCalculationManager.brandsCeilingGroup.visible
        label: qsTr("Ceiling brand")
        dropdown: Hub.PaintCalculationManager.brandsCeilingDropdown
    }
    BoundComboBox {
        objectName: "calcPackage"
        Layout.fillWidth: true
        visible: Hub.PaintCalculationManager.packageInputBox.visible
        label: qsTr("Package")
        dropdown: Hub.PaintCalculationManager.packagesDropdown
    }

    BoundTextField {
        objectName: "calcFloorArea"
        Layout.fillWidth: true
        visible: Hub.PaintCalculationManager.GeneralCalculationInputs.visible
        label: qsTr("Floor area (sq ft)")
        placeholderText: Hub.PaintCalculationManager.floorAreaInput.placeholder
        field: Hub.PaintCalculationManager.floorAreaInput
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }
    ColumnLayout {
        objectName: "calcExteriorInputs"
        Layout.fillWidth: true
        visible: Hub.PaintCalculationManager.ExteriorCalculationInputs.visible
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
            visible: Hub.PaintCalculationManager.costShowPanel.visible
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
            objectName: "calcDisclaimer"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Disclaimer")
            onClicked: Hub.PaintCalculationManager.ShowDisclaimer()
        }
    ]
}
