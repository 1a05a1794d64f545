// Living room: a window with a grille on the back wall, the afternoon sun on the tiles, a wooden
// sofa set, a showcase cabinet and a ceiling fan.
// Surfaces: 1 back wall, 2 left wall, 3 right wall, 4 ceiling, 5 door, 6 window frame and grille.
#include "common.inc"

camera {
  location <0.55, 1.38, 0.35>
  look_at <-0.15, 1.3, 5>
  right x * 3 / 4
  up y
  angle 60
}

Daylight(vnormalize(<-0.3, 1.0, 1>), 3.2)

#declare SofaFabric = Fabric(<0.42, 0.08, 0.08>, 1)
#declare Pillow = Patterned(<0.85, 0.7, 0.3>, <0.3, 0.1, 0.25>, 0.05)
#declare RugTx = Patterned(<0.55, 0.12, 0.1>, <0.8, 0.62, 0.35>, 0.22)
#declare CurtainTx = Fabric(<0.62, 0.45, 0.22>, 2)
#declare FanTx = Plain(<0.82, 0.8, 0.76>, 0.4)
#declare W0 = -2.0; #declare W1 = 2.2; #declare D = 5.0; #declare H = 3.0;

// Walls and ceiling.
difference {
  box { <W0 - 0.2, -0.1, D>, <W1 + 0.2, H + 0.2, D + 0.22> }
  box { <-0.95, 0.85, D - 1>, <0.95, 2.3, D + 1> }
  Paint(1)
}
difference {
  box { <W0 - 0.2, -0.1, -0.3>, <W0, H + 0.2, D + 0.2> }
  box { <W0 - 1, 0, 3.85>, <W0 + 1, 2.12, 4.8> }
  Paint(2)
}
box { <W1, -0.1, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Paint(3) }
box { <W0 - 0.2, H, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Paint(4) }
box { <W0, 0, -0.3>, <W1, H, -0.2> Plain(<0.8, 0.74, 0.62>, 0) }
box { <W0 - 1, -0.2, -1>, <W1 + 1, 0, D + 0.3> texture { T_Tile } }
// Tile skirting.
box { <W0, 0, -0.3>, <W0 + 0.012, 0.1, D> texture { T_Tile } }
box { <W1 - 0.012, 0, -0.3>, <W1, 0.1, D> texture { T_Tile } }
box { <W0, 0, D - 0.012>, <W1, 0.1, D> texture { T_Tile } }

// Window: frame, two sliding sashes (one open), the grille inside.
union {
  difference { box { <-0.95, 0.85, D>, <0.95, 2.3, D + 0.22> } box { <-0.89, 0.91, D - 1>, <0.89, 2.24, D + 1> } }
  box { <-0.97, 0.83, D - 0.03>, <0.97, 0.87, D + 0.02> }
  difference { box { <-0.89, 0.91, D + 0.1>, <0.05, 2.24, D + 0.14> } box { <-0.84, 0.96, D>, <0.0, 2.19, D + 0.3> } }
  difference { box { <-0.05, 0.91, D + 0.15>, <0.89, 2.24, D + 0.19> } box { <0.0, 0.96, D>, <0.84, 2.19, D + 0.3> } translate x * -0.5 }
  Grille(<-0.89, 0.91, D + 0.03>, <0.89, 2.24, D + 0.03>, 9, 0.008)
  PaintSmooth(6)
}
box { <-0.84, 0.96, D + 0.115>, <0.0, 2.19, D + 0.125> texture { T_Glass } }
// Curtains on a rod.
cylinder { <-1.5, 2.45, D - 0.12>, <1.5, 2.45, D - 0.12>, 0.012 texture { T_Steel } }
Curtain(<-1.45, 2.45, D - 0.14>, 0.55, 2.42, CurtainTx)
Curtain(<0.98, 2.45, D - 0.14>, 0.45, 2.42, CurtainTx)

// Door: a panelled leaf in a frame.
union {
  box { <W0 - 0.02, 0, 3.77>, <W0 + 0.03, 2.2, 3.85> }
  box { <W0 - 0.02, 0, 4.8>, <W0 + 0.03, 2.2, 4.88> }
  box { <W0 - 0.02, 2.12, 3.77>, <W0 + 0.03, 2.2, 4.88> }
  difference {
    box { <W0 - 0.04, 0, 3.85>, <W0 - 0.0, 2.12, 4.8> }
    box { <W0 - 0.01, 0.2, 3.95>, <W0 + 0.1, 0.95, 4.7> }
    box { <W0 - 0.01, 1.1, 3.95>, <W0 + 0.1, 1.98, 4.7> }
  }
  box { <W0 - 0.03, 0.24, 3.99>, <W0 - 0.005, 0.91, 4.66> }
  box { <W0 - 0.03, 1.14, 3.99>, <W0 - 0.005, 1.94, 4.66> }
  PaintSmooth(5)
}
union {
  cylinder { <W0, 1.02, 4.7>, <W0 + 0.06, 1.02, 4.7>, 0.012 }
  box { <W0 + 0.05, 1.0, 4.59>, <W0 + 0.07, 1.04, 4.71> }
  texture { T_Steel }
}

// Sofa set: wooden frame, maroon cushions, against the left wall.
union {
  box { <W0 + 0.05, 0.12, 1.6>, <W0 + 0.9, 0.4, 3.7> texture { T_Teak } }
  box { <W0 + 0.02, 0.4, 1.6>, <W0 + 0.14, 0.95, 3.7> texture { T_Teak } }
  box { <W0 + 0.05, 0.4, 1.55>, <W0 + 0.9, 0.7, 1.63> texture { T_Teak } }
  box { <W0 + 0.05, 0.4, 3.67>, <W0 + 0.9, 0.7, 3.75> texture { T_Teak } }
  #local I = 0;
  #while (I < 4)
    cylinder { <W0 + 0.1 + 0.75 * mod(I, 2), 0, 1.63 + 2.02 * div(I, 2)>, <W0 + 0.1 + 0.75 * mod(I, 2), 0.13, 1.63 + 2.02 * div(I, 2)>, 0.03 texture { T_Teak } }
    #local I = I + 1;
  #end
  Cushion(<W0 + 0.12, 0.38, 1.65>, <W0 + 0.88, 0.55, 2.65>, 0.2, SofaFabric)
  Cushion(<W0 + 0.12, 0.38, 2.65>, <W0 + 0.88, 0.55, 3.65>, 0.2, SofaFabric)
  Cushion(<W0 + 0.14, 0.5, 1.67>, <W0 + 0.34, 0.98, 2.63>, 0.25, SofaFabric)
  Cushion(<W0 + 0.14, 0.5, 2.67>, <W0 + 0.34, 0.98, 3.63>, 0.25, SofaFabric)
  object { Cushion(<W0 + 0.3, 0.5, 1.8>, <W0 + 0.45, 0.84, 2.2>, 0.35, Pillow) }
  Cushion(<W0 + 0.3, 0.5, 3.15>, <W0 + 0.45, 0.84, 3.55>, 0.35, Pillow)
}

// An armchair on the right, facing the sofa.
union {
  box { <1.0, 0.12, 2.3>, <1.8, 0.4, 3.1> texture { T_Teak } }
  box { <1.7, 0.4, 2.3>, <1.82, 0.95, 3.1> texture { T_Teak } }
  box { <1.0, 0.4, 2.25>, <1.8, 0.68, 2.33> texture { T_Teak } }
  box { <1.0, 0.4, 3.07>, <1.8, 0.68, 3.15> texture { T_Teak } }
  Cushion(<1.02, 0.38, 2.35>, <1.72, 0.55, 3.05>, 0.2, SofaFabric)
  Cushion(<1.52, 0.5, 2.37>, <1.72, 0.98, 3.03>, 0.25, SofaFabric)
  #local I = 0;
  #while (I < 4)
    cylinder { <1.05 + 0.7 * mod(I, 2), 0, 2.35 + 0.7 * div(I, 2)>, <1.05 + 0.7 * mod(I, 2), 0.13, 2.35 + 0.7 * div(I, 2)>, 0.03 texture { T_Teak } }
    #local I = I + 1;
  #end
}

// Rug and coffee table.
Rug(<-0.95, 0, 2.2>, <0.85, 0, 4.4>, RugTx, Fabric(<0.3, 0.06, 0.07>, 1))
union {
  box { <-0.6, 0.38, 2.85>, <0.35, 0.42, 3.75> texture { T_Teak } }
  box { <-0.58, 0.42, 2.87>, <0.33, 0.43, 3.73> texture { T_Glass } }
  box { <-0.55, 0.12, 2.9>, <0.3, 0.14, 3.7> texture { T_Teak } }
  #local I = 0;
  #while (I < 4)
    box { <-0.58 + 0.85 * mod(I, 2), 0, 2.88 + 0.8 * div(I, 2)>, <-0.53 + 0.85 * mod(I, 2), 0.38, 2.93 + 0.8 * div(I, 2)> texture { T_Teak } }
    #local I = I + 1;
  #end
  // a bowl of fruit and a book
  difference { sphere { <-0.2, 0.52, 3.3>, 0.12 } box { <-1, 0.5, 2>, <1, 1, 4> } sphere { <-0.2, 0.53, 3.3>, 0.11 } translate y * 0.02 Plain(<0.85, 0.82, 0.75>, 0.5) }
  sphere { <-0.24, 0.47, 3.28>, 0.045 Plain(<0.85, 0.45, 0.05>, 0.3) }
  sphere { <-0.15, 0.47, 3.33>, 0.045 Plain(<0.7, 0.1, 0.05>, 0.3) }
  box { <0.05, 0.43, 3.0>, <0.27, 0.46, 3.3> rotate y * 8 Plain(<0.1, 0.25, 0.45>, 0.1) }
}

// Showcase cabinet with glass doors against the right wall.
union {
  difference {
    box { <W1 - 0.42, 0, 3.55>, <W1 - 0.02, 1.95, 4.85> }
    box { <W1 - 0.38, 0.12, 3.6>, <W1 - 0.03, 1.9, 4.8> }
    texture { T_Teak }
  }
  box { <W1 - 0.38, 0.75, 3.6>, <W1 - 0.03, 0.77, 4.8> texture { T_Teak } }
  box { <W1 - 0.38, 1.3, 3.6>, <W1 - 0.03, 1.32, 4.8> texture { T_Teak } }
  box { <W1 - 0.41, 0.12, 3.6>, <W1 - 0.4, 1.9, 4.8> texture { T_Glass } }
  sphere { <W1 - 0.2, 0.9, 3.9>, 0.08 Plain(<0.8, 0.75, 0.6>, 0.6) }
  cylinder { <W1 - 0.2, 0.77, 4.3>, <W1 - 0.2, 1.05, 4.3>, 0.05 Plain(<0.1, 0.3, 0.5>, 0.6) }
  cylinder { <W1 - 0.22, 1.32, 4.0>, <W1 - 0.22, 1.5, 4.0>, 0.06 Plain(<0.7, 0.55, 0.2>, 0.8) }
  box { <W1 - 0.3, 1.32, 4.3>, <W1 - 0.1, 1.6, 4.6> Plain(<0.85, 0.82, 0.78>, 0.2) }
}

// Books and a vase in the showcase; a side table with a lamp by the sofa.
object { Books(0.55, 0.26, 0.22, 5) rotate y * -90 translate <W1 - 0.34, 0.13, 3.62> }
object { Books(0.5, 0.22, 0.2, 9) rotate y * -90 translate <W1 - 0.33, 1.33, 4.25> }
union {
  cylinder { <-1.5, 0.55, 4.5>, <-1.5, 0.58, 4.5>, 0.22 }
  cylinder { <-1.5, 0, 4.5>, <-1.5, 0.55, 4.5>, 0.025 }
  cylinder { <-1.5, 0, 4.5>, <-1.5, 0.03, 4.5>, 0.15 }
  texture { T_Teak }
}
TableLamp(<-1.5, 0.58, 4.5>, 0.5, Plain(<0.62, 0.42, 0.25>, 0.5))

// Plant in the corner, a picture, the fan.
PottedPlant(<1.55, 0, 4.6>, 0.9, 3)
FramedPicture(<-1.45, 1.75, D>, 0.55, 0.75, T_Art)
CeilingFan(-0.1, 3.1, H, FanTx)

// Outside: a neighbour's house and a mango tree.
box { <-8, -3, 14>, <6, 7, 15> Plain(<0.75, 0.68, 0.55>, 0) }
box { <-20, -3.2, 5.3>, <20, -3, 30> Plain(<0.3, 0.35, 0.2>, 0) }
Tree(<3, -3, 10>, 8, 3, 7)
Tree(<-4, -3, 12>, 9, 3, 17)
