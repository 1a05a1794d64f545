// Bedroom: morning sun through a side window with a grille, a wooden double bed with a printed
// sheet, a steel almirah and a bedside table.
// Surfaces: 1 back wall, 2 left wall, 4 ceiling, 5 window frame and grille (the right wall is
// behind the camera; it keeps a fixed colour).
#include "common.inc"

camera {
  location <1.25, 1.42, 0.3>
  look_at <-0.55, 1.15, 4.4>
  right x * 3 / 4
  up y
  angle 62
}

Daylight(vnormalize(<-1, 0.8, 0.45>), 3.4)

#declare Sheet = Patterned(<0.72, 0.14, 0.16>, <0.92, 0.82, 0.62>, 0.16)
#declare Pillowcase = Fabric(<0.9, 0.88, 0.82>, 1)
#declare Blanket = Fabric(<0.2, 0.32, 0.5>, 2)
#declare Almirah = texture { #if (ID) Black #else pigment { rgb <0.36, 0.42, 0.45> } finish { ambient 0 diffuse 0.7 specular 0.4 roughness 0.02 } #end }
#declare RugTx = Patterned(<0.25, 0.3, 0.45>, <0.75, 0.7, 0.6>, 0.3)

#declare W0 = -1.9; #declare W1 = 2.0; #declare D = 4.4; #declare H = 3.0;
#declare Wz0 = 1.5; #declare Wz1 = 2.9;

box { <W0 - 0.2, -0.1, D>, <W1 + 0.2, H + 0.2, D + 0.2> Paint(1) }
difference {
  box { <W0 - 0.22, -0.1, -0.3>, <W0, H + 0.2, D + 0.2> }
  object { WindowHole(Wz0, Wz1, 0.9, 2.2) rotate y * -90 translate x * W0 }
  Paint(2)
}
box { <W1, -0.1, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Plain(<0.72, 0.7, 0.62>, 0) }
box { <W0 - 0.2, H, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Paint(4) }
box { <W0, 0, -0.3>, <W1, H, -0.2> Plain(<0.8, 0.76, 0.66>, 0) }
box { <W0 - 1, -0.2, -1>, <W1 + 1, 0, D + 0.3> texture { T_Terrazzo } }
object { Window(Wz0, Wz1, 0.9, 2.2, 0.22) PaintSmooth(5) rotate y * -90 translate x * W0 }
object { WindowGlass(Wz0, Wz1, 0.9, 2.2, 0.22) rotate y * -90 translate x * W0 }
cylinder { <W0 + 0.12, 2.4, Wz0 - 0.4>, <W0 + 0.12, 2.4, Wz1 + 0.4>, 0.012 texture { T_Steel } }
#declare CurtainTx = Fabric(<0.85, 0.8, 0.68>, 2)
object { Curtain(<Wz0 - 0.38, 2.4, 0>, 0.35, 2.35, CurtainTx) rotate y * -90 translate x * (W0 + 0.14) }
object { Curtain(<Wz1 + 0.03, 2.4, 0>, 0.35, 2.35, CurtainTx) rotate y * -90 translate x * (W0 + 0.14) }

// The bed: a teak frame and headboard, mattress, printed sheet, pillows and a folded blanket.
union {
  box { <-1.25, 0.18, 2.3>, <0.65, 0.45, D - 0.05> texture { T_Teak } }
  difference {
    box { <-1.3, 0, D - 0.1>, <0.7, 1.15, D - 0.02> }
    box { <-1.15, 0.6, D - 0.2>, <0.55, 1.0, D - 0.08> }
    texture { T_Teak }
  }
  box { <-1.15, 0.6, D - 0.09>, <0.55, 1.0, D - 0.06> texture { T_LightWood } }
  box { <-1.3, 0, 2.25>, <0.7, 0.62, 2.33> texture { T_Teak } }
  #local I = 0;
  #while (I < 4)
    box { <-1.3 + 1.92 * mod(I, 2), 0, 2.25 + 2.0 * div(I, 2)>, <-1.22 + 1.92 * mod(I, 2), 0.7, 2.33 + 2.0 * div(I, 2)> texture { T_Teak } }
    #local I = I + 1;
  #end
  Cushion(<-1.22, 0.42, 2.34>, <0.62, 0.62, D - 0.1>, 0.12, Sheet)
  object { Cushion(<-1.1, 0.58, D - 0.62>, <-0.4, 0.74, D - 0.18>, 0.4, Pillowcase) rotate x * -6 translate <0, 0.03, 0.05> }
  object { Cushion(<-0.2, 0.58, D - 0.62>, <0.5, 0.74, D - 0.18>, 0.4, Pillowcase) rotate x * -6 translate <0, 0.03, 0.05> }
  Cushion(<-0.9, 0.6, 2.4>, <0.4, 0.7, 2.85>, 0.3, Blanket)
}

// Bedside table with a lamp and a book.
union {
  box { <-1.85, 0, 3.85>, <-1.4, 0.55, 4.35> texture { T_Teak } }
  box { <-1.82, 0.32, 3.84>, <-1.43, 0.34, 4.33> texture { T_LightWood } }
  box { <-1.8, 0.55, 3.9>, <-1.55, 0.58, 4.05> Plain(<0.55, 0.2, 0.1>, 0.1) }
}

TableLamp(<-1.62, 0.55, 4.15>, 0.45, Plain(<0.75, 0.7, 0.62>, 0.5))
// Steel almirah against the right wall.
union {
  box { <W1 - 0.58, 0, 3.1>, <W1 - 0.02, 1.95, 4.05> texture { Almirah } }
  box { <W1 - 0.585, 0.05, 3.575>, <W1 - 0.57, 1.9, 3.585> texture { T_Black } }
  cylinder { <W1 - 0.6, 1.0, 3.5>, <W1 - 0.6, 1.2, 3.5>, 0.01 texture { T_Steel } }
  cylinder { <W1 - 0.6, 1.0, 3.66>, <W1 - 0.6, 1.2, 3.66>, 0.01 texture { T_Steel } }
  box { <W1 - 0.5, 1.95, 3.2>, <W1 - 0.1, 2.15, 3.8> Plain(<0.55, 0.4, 0.25>, 0) }
}

// A rug, a plant by the window, a clock and the fan.
Rug(<-1.2, 0, 1.1>, <0.9, 0, 2.2>, RugTx, Fabric(<0.2, 0.22, 0.35>, 1))
PottedPlant(<-1.55, 0, 1.1>, 0.8, 11)
union {
  cylinder { <0.9, 2.1, D - 0.01>, <0.9, 2.1, D - 0.05>, 0.16 Plain(<0.9, 0.88, 0.82>, 0.3) }
  torus { 0.16, 0.015 rotate x * 90 translate <0.9, 2.1, D - 0.04> texture { T_Teak } }
  box { <0.895, 2.1, D - 0.06>, <0.905, 2.22, D - 0.055> texture { T_Black } }
  box { <0.9, 2.095, D - 0.065>, <0.98, 2.105, D - 0.06> texture { T_Black } }
}
#declare FanTx = Plain(<0.8, 0.78, 0.74>, 0.4)
CeilingFan(0.0, 2.6, H, FanTx)

// Outside: a neighbour's wall and trees.
box { <-26, -3, -6>, <-25, 6, 12> Plain(<0.78, 0.72, 0.6>, 0) }
box { <-20, -3.2, -10>, <W0 - 0.3, -3, 20> Plain(<0.3, 0.35, 0.2>, 0) }
Tree(<-6, -3, -5>, 7, 2.5, 5)
