// Children's room: a single bed with a bright sheet, a study table under the window, a painted
// bookshelf, toys on the floor and a kite on the wall.
// Surfaces: 1 back wall, 2 left wall, 3 right wall, 4 ceiling, 5 window frame and grille, 6 bookshelf.
#include "common.inc"

camera {
  location <0.3, 1.35, 0.25>
  look_at <0.05, 1.1, 4.0>
  right x * 3 / 4
  up y
  angle 64
}

Daylight(vnormalize(<0.55, 0.95, 1>), 3.4)

#declare W0 = -1.8; #declare W1 = 1.9; #declare D = 4.0; #declare H = 2.95;
#declare X0 = 0.1; #declare X1 = 1.35;

#declare Sheet = Patterned(<0.15, 0.45, 0.75>, <0.95, 0.8, 0.2>, 0.12)
#declare PillowTx = Fabric(<0.95, 0.55, 0.2>, 1)
#declare RugTx = Patterned(<0.2, 0.6, 0.35>, <0.95, 0.95, 0.9>, 0.25)
#declare FanTx = Plain(<0.85, 0.83, 0.8>, 0.4)

difference {
  box { <W0 - 0.2, -0.1, D>, <W1 + 0.2, H + 0.2, D + 0.22> }
  object { WindowHole(X0, X1, 0.95, 2.2) translate z * D }
  Paint(1)
}
box { <W0 - 0.2, -0.1, -0.3>, <W0, H + 0.2, D + 0.2> Paint(2) }
box { <W1, -0.1, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Paint(3) }
box { <W0 - 0.2, H, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Paint(4) }
box { <W0, 0, -0.3>, <W1, H, -0.2> Plain(<0.8, 0.78, 0.7>, 0) }
box { <W0 - 1, -0.2, -1>, <W1 + 1, 0, D + 0.3> texture { T_Terrazzo } }
object { Window(X0, X1, 0.95, 2.2, 0.22) PaintSmooth(5) translate z * D }
object { WindowGlass(X0, X1, 0.95, 2.2, 0.22) translate z * D }

// Bed along the left wall.
union {
  box { <W0 + 0.02, 0.15, 1.6>, <W0 + 0.95, 0.4, D - 0.02> texture { T_LightWood } }
  box { <W0 + 0.02, 0, D - 0.08>, <W0 + 0.97, 0.9, D - 0.02> texture { T_LightWood } }
  box { <W0 + 0.02, 0, 1.55>, <W0 + 0.97, 0.55, 1.61> texture { T_LightWood } }
  Cushion(<W0 + 0.04, 0.38, 1.62>, <W0 + 0.93, 0.56, D - 0.09>, 0.15, Sheet)
  object { Cushion(<W0 + 0.15, 0.5, D - 0.55>, <W0 + 0.8, 0.66, D - 0.12>, 0.4, PillowTx) rotate x * -5 translate z * 0.04 }
}
// A teddy on the bed.
union {
  sphere { <0, 0.14, 0>, 0.13 }
  sphere { <0, 0.33, 0>, 0.09 }
  sphere { <-0.07, 0.4, 0>, 0.035 }
  sphere { <0.07, 0.4, 0>, 0.035 }
  sphere { <-0.12, 0.14, -0.06>, 0.05 }
  sphere { <0.12, 0.14, -0.06>, 0.05 }
  Fabric(<0.6, 0.38, 0.18>, 0.6)
  rotate y * 30
  translate <W0 + 0.55, 0.52, 2.9>
}

// Study table and chair under the window.
union {
  box { <X0 - 0.1, 0.72, D - 0.6>, <X1 + 0.1, 0.75, D - 0.02> }
  box { <X0 - 0.08, 0, D - 0.58>, <X0 - 0.04, 0.72, D - 0.54> }
  box { <X1 + 0.04, 0, D - 0.58>, <X1 + 0.08, 0.72, D - 0.54> }
  box { <X0 - 0.08, 0, D - 0.08>, <X0 - 0.04, 0.72, D - 0.04> }
  box { <X1 + 0.04, 0, D - 0.08>, <X1 + 0.08, 0.72, D - 0.04> }
  texture { T_LightWood }
}
Chair(<0.75, 0, D - 0.95>, 180, T_LightWood)
box { <0.3, 0.75, D - 0.45>, <0.58, 0.77, D - 0.25> rotate y * 10 Plain(<0.9, 0.2, 0.2>, 0.1) }
box { <0.32, 0.77, D - 0.44>, <0.56, 0.785, D - 0.26> rotate y * 10 Plain(<0.95, 0.95, 0.9>, 0) }
cylinder { <1.1, 0.75, D - 0.2>, <1.1, 0.87, D - 0.2>, 0.035 Plain(<0.2, 0.5, 0.8>, 0.3) }
TableLamp(<0.3, 0.75, D - 0.2>, 0.35, Plain(<0.9, 0.75, 0.2>, 0.5))

// Painted bookshelf against the right wall, with books.
union {
  difference {
    box { <W1 - 0.32, 0, 2.2>, <W1 - 0.01, 1.6, 3.2> }
    box { <W1 - 0.3, 0.05, 2.23>, <W1 - 0.02, 1.57, 3.17> }
  }
  #local I = 1;
  #while (I < 4)
    box { <W1 - 0.3, I * 0.4, 2.23>, <W1 - 0.02, I * 0.4 + 0.02, 3.17> }
    #local I = I + 1;
  #end
  PaintSmooth(6)
}
union {
  #local S = seed(21);
  #local J = 0;
  #while (J < 3)
    #local Z = 2.26;
    #while (Z < 3.05)
      #local T = 0.03 + rand(S) * 0.03;
      box { <W1 - 0.27, 0.07 + J * 0.4, Z>, <W1 - 0.06, 0.07 + J * 0.4 + 0.2 + rand(S) * 0.1, Z + T>
        Plain(<0.2 + rand(S) * 0.7, 0.1 + rand(S) * 0.6, 0.1 + rand(S) * 0.6>, 0.05) }
      #local Z = Z + T + 0.005;
    #end
    #local J = J + 1;
  #end
}

// Toys on a rug: a ball, blocks and a toy car.
Rug(<-0.7, 0, 1.3>, <0.9, 0, 2.7>, RugTx, Fabric(<0.15, 0.4, 0.25>, 1))
sphere { <0.5, 0.12, 1.8>, 0.11 texture { #if (ID) Black #else pigment { gradient y color_map { [0 rgb <0.9, 0.1, 0.1>] [0.5 rgb <0.9, 0.1, 0.1>] [0.5 rgb <0.95, 0.85, 0.1>] [1 rgb <0.95, 0.85, 0.1>] } scale 0.22 translate y * -0.11 rotate z * 30 } finish { ambient 0 diffuse 0.8 specular 0.4 roughness 0.02 } #end } translate <0, 0, 0> }
box { <-0.3, 0.01, 2.0>, <-0.18, 0.13, 2.12> Plain(<0.1, 0.4, 0.8>, 0.2) }
box { <-0.17, 0.01, 2.05>, <-0.05, 0.13, 2.17> rotate y * 15 Plain(<0.95, 0.7, 0.1>, 0.2) }
box { <-0.26, 0.13, 2.02>, <-0.14, 0.25, 2.14> rotate y * -10 Plain(<0.2, 0.65, 0.25>, 0.2) }
union {
  box { <0, 0.04, 0>, <0.25, 0.1, 0.12> }
  box { <0.05, 0.1, 0.01>, <0.18, 0.15, 0.11> }
  Plain(<0.85, 0.15, 0.1>, 0.5)
  rotate y * 35
  translate <0.05, 0, 2.35>
}
// A kite on the left of the window.
union {
  polygon { 5, <0, 0.35, 0>, <0.22, 0, 0>, <0, -0.35, 0>, <-0.22, 0, 0>, <0, 0.35, 0>
    texture { #if (ID) Black #else pigment { gradient x color_map { [0 rgb <0.9, 0.2, 0.4>] [0.5 rgb <0.9, 0.2, 0.4>] [0.5 rgb <0.2, 0.55, 0.85>] [1 rgb <0.2, 0.55, 0.85>] } scale 0.44 translate x * -0.22 } finish { ambient 0 diffuse 0.8 } #end } }
  cylinder { <0, -0.35, 0>, <0.05, -0.8, 0>, 0.003 Plain(<0.9, 0.9, 0.85>, 0) }
  rotate z * 12
  translate <-0.8, 1.9, D - 0.01>
}
CeilingFan(0.0, 2.7, H, FanTx)

// Outside: trees and the next building.
Tree(<-4, -3, 10>, 8, 2.5, 13)
box { <-12, -3, 14>, <2, 9, 15> Plain(<0.72, 0.7, 0.68>, 0) }
box { <-20, -3.2, 4.3>, <20, -3, 30> Plain(<0.3, 0.35, 0.2>, 0) }
