// Balcony: a parapet with a steel grille above it, the sun casting the grille's shadow on the
// tiles, potted plants, a plastic chair, clothes drying on a line, and the neighbourhood beyond.
// Surfaces: 1 house wall, 2 end wall, 3 parapet, 4 ceiling, 5 grille, 6 window frame.
#include "common.inc"

camera {
  location <-1.45, 1.45, 0.3>
  look_at <1.8, 1.2, 1.0>
  right x * 3 / 4
  up y
  angle 68
}

Daylight(vnormalize(<0.35, 0.9, 1>), 3.6)

#declare X0 = -2.2; #declare X1 = 1.8; #declare D = 1.6; #declare H = 2.9;
#declare PlasticRed = Plain(<0.6, 0.05, 0.04>, 0.4)
#declare FanTx = Plain(<0.8, 0.78, 0.74>, 0.4)

// The house wall behind the balcony, with a window into a dim room.
difference {
  box { <X0 - 0.2, -0.1, -0.22>, <X1 + 0.2, H + 0.2, 0> }
  WindowHole(-0.1, 1.0, 0.9, 2.1)
  Paint(1)
}
object { Window(-1.0, 0.1, 0.9, 2.1, 0.22) PaintSmooth(6) rotate y * 180 }
object { WindowGlass(-1.0, 0.1, 0.9, 2.1, 0.22) rotate y * 180 }
box { <-2, 0, -4>, <3, 2.9, -3.9> Plain(<0.5, 0.45, 0.4>, 0) }
box { <-2, -0.01, -4>, <3, 0, -0.2> texture { T_Terrazzo } }
box { <X1, -0.1, -0.2>, <X1 + 0.2, H + 0.2, D + 0.1> Paint(2) }
box { <X0 - 0.2, H, -0.2>, <X1 + 0.2, H + 0.2, D + 0.1> Paint(4) }
// Parapet with a coping; the grille above it up to the ceiling.
box { <X0 - 0.2, -0.1, D>, <X1, 0.95, D + 0.12> Paint(3) }
union {
  box { <X0 - 0.2, 0.95, D - 0.015>, <X1, 0.98, D + 0.135> }
  #local X = X0 + 0.05;
  #while (X < X1)
    box { <X - 0.008, 0.98, D + 0.05>, <X + 0.008, H, D + 0.066> }
    #local X = X + 0.13;
  #end
  box { <X0 - 0.2, 1.6, D + 0.045>, <X1, 1.625, D + 0.07> }
  box { <X0 - 0.2, 2.25, D + 0.045>, <X1, 2.275, D + 0.07> }
  PaintSmooth(5)
}
box { <X0 - 0.2, -0.2, -0.2>, <X1 + 0.2, 0, D + 0.2> texture { T_Tile } }
box { <X0, 0, -0.01>, <X1, 0.1, 0> texture { T_Tile } }
box { <X0, 0, D - 0.01>, <X1, 0.1, D> texture { T_Tile } }

// Plants along the parapet, a chair, a stool.
PottedPlant(<1.4, 0, 1.3>, 1.0, 2)
PottedPlant(<0.8, 0, 1.35>, 0.7, 8)
PottedPlant(<0.2, 0, 1.35>, 0.85, 12)
object { PottedPlant(<0, 0, 0>, 0.4, 19) scale 0.8 translate <-0.5, 0.98, D + 0.06> }
Chair(<1.15, 0, 0.55>, -120, PlasticRed)
// Clothes drying on a line.
cylinder { <X0, 2.35, 0.85>, <X1, 2.35, 0.85>, 0.004 Plain(<0.9, 0.9, 0.9>, 0) }
#declare S = seed(3);
#declare I = 0;
#while (I < 4)
  // A shirt, a towel, a gamchha: pegged at the top, hanging in soft folds.
  #declare Len = 0.45 + rand(S) * 0.25;
  #declare C = <0.2 + rand(S) * 0.75, 0.2 + rand(S) * 0.6, 0.2 + rand(S) * 0.7>;
  Curtain(<0.2 + I * 0.4, 2.35, 0.84>, 0.3, Len, Fabric(C, 0.7))
  box { <0.21 + I * 0.4, 2.33, 0.83>, <0.23 + I * 0.4, 2.38, 0.87> Plain(<0.9, 0.85, 0.2>, 0.3) }
  box { <0.47 + I * 0.4, 2.33, 0.83>, <0.49 + I * 0.4, 2.38, 0.87> Plain(<0.9, 0.85, 0.2>, 0.3) }
  #declare I = I + 1;
#end


// The neighbourhood: houses across the lane, trees, the lane below.
#declare S = seed(17);
#declare I = 0;
#while (I < 6)
  #declare Hx = -14 + I * 6;
  #declare Hh = 8 + rand(S) * 9;
  union {
    box { <Hx, -8, 10 + rand(S) * 4>, <Hx + 5, Hh, 22> Plain(<0.6 + rand(S) * 0.3, 0.55 + rand(S) * 0.3, 0.45 + rand(S) * 0.3>, 0) }
  }
  #declare J = 0;
  #while (J < 4)
    box { <Hx + 0.8, -6 + J * 3.2, 9.9>, <Hx + 2, -4.8 + J * 3.2, 10.05> texture { T_Black } }
    box { <Hx + 3, -6 + J * 3.2, 9.9>, <Hx + 4.2, -4.8 + J * 3.2, 10.05> texture { T_Black } }
    #declare J = J + 1;
  #end
  #declare I = I + 1;
#end
Tree(<3.5, -8, 6>, 12, 3.5, 23)
Tree(<-5, -8, 7>, 10, 3, 29)
box { <-30, -8.2, -5>, <30, -8, 40> texture { T_Concrete } }
