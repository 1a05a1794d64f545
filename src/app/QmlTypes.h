#pragma once
// QML names for view-models that are not controllers on the hub but that pages type their
// properties with (list items handed to delegates, the camera view's preview fit). The
// hub's controller types get theirs from the generated HubTypes.h.
#include "calculator/BaseToggleModifier.h"
#include "calculator/PaintCalculatorDetails.h"
#include "colours/SwatchCell.h"
#include "location/DealerLocatorButton.h"
#include "services/RatingButtonLogic.h"
#include "visualiser/RuntimeCamera.h"

#include <QtQml/qqml.h>

#define QX_QML_FOREIGN(Type)                                                 \
    struct Type##QmlType                                                     \
    {                                                                        \
        Q_GADGET                                                             \
        QML_FOREIGN(Type)                                                    \
        QML_NAMED_ELEMENT(Type)                                              \
        QML_UNCREATABLE("made by its controller")                            \
    };

QX_QML_FOREIGN(DealerLocatorButton)
QX_QML_FOREIGN(PaintCalculatorDetails)
QX_QML_FOREIGN(BaseToggleModifier)
QX_QML_FOREIGN(CameraPreviewFit)
QX_QML_FOREIGN(RatingButtonLogic)

// The colour grids' cell, made by the grid delegates themselves.
struct SwatchCellQmlType
{
    Q_GADGET
    QML_FOREIGN(SwatchCell)
    QML_NAMED_ELEMENT(SwatchCell)
};
