// Dining room: a teak table for six under a pendant lamp, a glass-fronted crockery cabinet, a
// window with curtains and a grille, the door to the kitchen, a wall clock and a plant.
// Surfaces: 1 back wall, 2 left wall, 3 right wall, 4 ceiling, 5 door, 6 window frame and grille.
#include "common.inc"

camera {
  location <0.2, 1.45, 0.3>
  look_at <0.0, 1.05, 5>
  right x * 3 / 4
  up y
  angle 62
}

Daylight(vnormalize(<0.6, 0.9, 1>), 3.2)

#declare W0 = -2.0; #declare W1 = 2.0; #declare D = 5.0; #declare H = 3.0;
#declare X0 = -1.85; #declare X1 = 0.3; // the window in the back wall
#declare CurtainTx = Fabric(<0.55, 0.62, 0.5>, 2)
#declare SeatTx = Fabric(<0.5, 0.3, 0.12>, 1)
#declare ClothTx = Patterned(<0.92, 0.9, 0.84>, <0.75, 0.45, 0.3>, 0.08)

// Walls and ceiling.
difference {
  box { <W0 - 0.2, -0.1, D>, <W1 + 0.2, H + 0.2, D + 0.22> }
  object { WindowHole(X0 + 0.25, X1, 0.9, 2.2) translate z * D }
  Paint(1)
}
difference {
  box { <W0 - 0.2, -0.1, -0.3>, <W0, H + 0.2, D + 0.2> }
  Paint(2)
}
difference {
  box { <W1, -0.1, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> }
  box { <W1 - 1, 0, 3.6>, <W1 + 1, 2.12, 4.5> }
  Paint(3)
}
box { <W0 - 0.2, H, -0.3>, <W1 + 0.2, H + 0.2, D + 0.2> Paint(4) }
box { <W0, 0, -0.3>, <W1, H, -0.2> Plain(<0.8, 0.74, 0.62>, 0) }
box { <W0 - 1, -0.2, -1>, <W1 + 1, 0, D + 0.3> texture { T_Tile } }
box { <W0, 0, -0.3>, <W0 + 0.012, 0.1, D> texture { T_Tile } }
box { <W1 - 0.012, 0, -0.3>, <W1, 0.1, D> texture { T_Tile } }
box { <W0, 0, D - 0.012>, <W1, 0.1, D> texture { T_Tile } }

object { Window(X0 + 0.25, X1, 0.9, 2.2, 0.22) PaintSmooth(6) translate z * D }
object { WindowGlass(X0 + 0.25, X1, 0.9, 2.2, 0.22) translate z * D }
cylinder { <X0, 2.42, D - 0.12>, <X1 + 0.4, 2.42, D - 0.12>, 0.012 texture { T_Steel } }
Curtain(<X0 - 0.1, 2.42, D - 0.14>, 0.4, 2.38, CurtainTx)
Curtain(<X1 + 0.02, 2.42, D - 0.14>, 0.4, 2.38, CurtainTx)

// The door to the kitchen in the right wall, a panelled leaf standing ajar.
union {
  box { <W1 - 0.03, 0, 3.52>, <W1 + 0.02, 2.2, 3.6> }
  box { <W1 - 0.03, 0, 4.5>, <W1 + 0.02, 2.2, 4.58> }
  box { <W1 - 0.03, 2.12, 3.52>, <W1 + 0.02, 2.2, 4.58> }
  object {
    union {
      difference {
        box { <0, 0, 0>, <0.04, 2.1, 0.9> }
        box { <-0.01, 0.2, 0.1>, <0.01, 0.95, 0.8> }
        box { <-0.01, 1.1, 0.1>, <0.01, 1.96, 0.8> }
      }
      box { <0.005, 0.24, 0.14>, <0.03, 0.91, 0.76> }
      box { <0.005, 1.14, 0.14>, <0.03, 1.92, 0.76> }
    }
    rotate y * 25 translate <W1 - 0.04, 0, 3.6>
  }
  PaintSmooth(5)
}
// The kitchen beyond the door, in shade.
box { <W1 + 0.2, 0, 3>, <W1 + 0.3, 2.8, 5> Plain(<0.6, 0.55, 0.45>, 0) }
box { <W1 + 0.2, -0.01, 3>, <W1 + 3, 0, 5> texture { T_Terrazzo } }

// The table: a teak top on turned legs, a runner and a fruit bowl, a jug and glasses.
#declare TZ0 = 2.3; #declare TZ1 = 3.9; #declare TX0 = -0.5; #declare TX1 = 0.45;
union {
  object { RBox(<TX0, 0.72, TZ0>, <TX1, 0.76, TZ1>, 0.01) }
  #local I = 0;
  #while (I < 4)
    #local Lx = select(mod(I, 2) - 0.5, TX0 + 0.07, TX1 - 0.07);
    #local Lz = select(div(I, 2) - 0.5, TZ0 + 0.07, TZ1 - 0.07);
    union {
      cylinder { <Lx, 0, Lz>, <Lx, 0.72, Lz>, 0.03 }
      sphere { <Lx, 0.55, Lz>, 0.042 }
      sphere { <Lx, 0.25, Lz>, 0.038 }
    }
    #local I = I + 1;
  #end
  box { <TX0 + 0.05, 0.62, TZ0 + 0.05>, <TX1 - 0.05, 0.72, TZ0 + 0.07> }
  box { <TX0 + 0.05, 0.62, TZ1 - 0.07>, <TX1 - 0.05, 0.72, TZ1 - 0.05> }
  texture { T_Teak }
}
box { <-0.15, 0.76, TZ0 + 0.1>, <0.1, 0.765, TZ1 - 0.1> texture { ClothTx } }
union {
  difference { sphere { <0, 0.84, 3.1>, 0.15 } sphere { <0, 0.86, 3.1>, 0.14 } box { <-1, 0.88, 2>, <1, 2, 4> } Plain(<0.9, 0.88, 0.82>, 0.5) }
  sphere { <-0.05, 0.81, 3.06>, 0.05 Plain(<0.85, 0.5, 0.05>, 0.3) }
  sphere { <0.05, 0.81, 3.12>, 0.045 Plain(<0.75, 0.12, 0.05>, 0.3) }
  sphere { <0.0, 0.84, 3.16>, 0.045 Plain(<0.45, 0.6, 0.1>, 0.3) }
  sphere { <0.02, 0.8, 3.03>, 0.04 Plain(<0.9, 0.7, 0.1>, 0.3) }
}
cylinder { <0.25, 0.765, 2.6>, <0.25, 0.98, 2.6>, 0.06 texture { T_Glass } }
#local I = 0;
#while (I < 4)
  cylinder { <select(mod(I, 2) - 0.5, -0.35, 0.3), 0.765, 2.55 + I * 0.35>, <select(mod(I, 2) - 0.5, -0.35, 0.3), 0.87, 2.55 + I * 0.35>, 0.032 texture { T_Glass } }
  #local I = I + 1;
#end

// Six chairs with woven seats.
#macro DiningChair(P, Rot)
  union {
    object { RBox(<-0.22, 0.44, -0.22>, <0.22, 0.48, 0.22>, 0.01) texture { T_Teak } }
    Cushion(<-0.2, 0.47, -0.2>, <0.2, 0.52, 0.2>, 0.3, SeatTx)
    #local J = 0;
    #while (J < 4)
      cylinder { <-0.19 + 0.38 * mod(J, 2), 0, -0.19 + 0.38 * div(J, 2)>, <-0.19 + 0.38 * mod(J, 2), 0.44, -0.19 + 0.38 * div(J, 2)>, 0.022 texture { T_Teak } }
      #local J = J + 1;
    #end
    cylinder { <-0.19, 0.48, 0.19>, <-0.19, 1.0, 0.2>, 0.022 texture { T_Teak } }
    cylinder { <0.19, 0.48, 0.19>, <0.19, 1.0, 0.2>, 0.022 texture { T_Teak } }
    object { RBox(<-0.2, 0.78, 0.18>, <0.2, 0.98, 0.22>, 0.01) texture { T_Teak } }
    box { <-0.17, 0.52, 0.19>, <0.17, 0.76, 0.21> Fabric(<0.6, 0.45, 0.25>, 0.6) }
    rotate y * Rot
    translate P
  }
#end
DiningChair(<TX0 - 0.2, 0, 2.7>, -90)
DiningChair(<TX0 - 0.2, 0, 3.5>, -85)
DiningChair(<TX1 + 0.2, 0, 2.75>, 92)
DiningChair(<TX1 + 0.2, 0, 3.5>, 90)
DiningChair(<0, 0, TZ1 + 0.25>, 0)
DiningChair(<0.45, 0, TZ0 - 0.35>, 140)

// A pendant lamp over the table.
union {
  cylinder { <0, H, 3.1>, <0, 2.1, 3.1>, 0.004 texture { T_Black } }
  difference {
    cone { <0, 1.85, 3.1>, 0.26, <0, 2.12, 3.1>, 0.06 }
    cone { <0, 1.849, 3.1>, 0.255, <0, 2.11, 3.1>, 0.055 }
    texture { #if (ID) Black #else pigment { rgb <0.12, 0.25, 0.22> } finish { ambient 0 diffuse 0.6 specular 0.5 roughness 0.01 } #end }
  }
  sphere { <0, 1.95, 3.1>, 0.05 texture { #if (ID) Black #else pigment { rgb 1 } finish { ambient 0 diffuse 0.3 emission 0.9 } #end } }
}

// A crockery cabinet with glass doors against the left wall, plates and cups inside.
union {
  difference {
    box { <W0 + 0.02, 0, 2.6>, <W0 + 0.47, 1.9, 4.2> }
    box { <W0 + 0.03, 0.8, 2.65>, <W0 + 0.5, 1.85, 4.15> }
    texture { T_Teak }
  }
  box { <W0 + 0.03, 1.32, 2.65>, <W0 + 0.43, 1.34, 4.15> texture { T_Teak } }
  box { <W0 + 0.455, 0.8, 2.65>, <W0 + 0.46, 1.85, 4.15> texture { T_Glass } }
  box { <W0 + 0.46, 0.05, 3.395>, <W0 + 0.475, 0.75, 3.405> texture { T_Black } }
  #local I = 0;
  #while (I < 6)
    cylinder { <W0 + 0.2, 0.84, 2.8 + I * 0.22>, <W0 + 0.2, 1.08, 2.8 + I * 0.22>, 0.006 rotate z * 0 Plain(<0.93, 0.92, 0.88>, 0.6) }
    cylinder { <W0 + 0.12, 0.84 + 0.11, 2.8 + I * 0.22>, <W0 + 0.14, 0.84 + 0.11, 2.8 + I * 0.22>, 0.11 Plain(<0.93, 0.92, 0.88>, 0.6) }
    difference { cylinder { <W0 + 0.25, 1.34, 2.85 + I * 0.22>, <W0 + 0.25, 1.42, 2.85 + I * 0.22>, 0.04 } cylinder { <W0 + 0.25, 1.35, 2.85 + I * 0.22>, <W0 + 0.25, 1.43, 2.85 + I * 0.22>, 0.035 } Plain(<0.9, 0.85, 0.75>, 0.6) }
    #local I = I + 1;
  #end
  cylinder { <W0 + 0.25, 1.9, 3.0>, <W0 + 0.25, 2.15, 3.0>, 0.08 Plain(<0.55, 0.2, 0.1>, 0.5) }
}
object { Books(0.35, 0.2, 0.18, 31) rotate y * -90 translate <W0 + 0.1, 1.9, 3.55> }

// A plant by the window, a clock and a picture.
PottedPlant(<0.75, 0, 4.55>, 1.0, 37)
union {
  cylinder { <0, 0, 0>, <0, 0, -0.04>, 0.17 Plain(<0.92, 0.9, 0.85>, 0.3) }
  torus { 0.17, 0.015 rotate x * 90 translate z * -0.03 texture { T_Teak } }
  box { <-0.005, 0, -0.06>, <0.005, 0.12, -0.055> texture { T_Black } }
  box { <0, -0.005, -0.065>, <0.09, 0.005, -0.06> rotate z * -40 texture { T_Black } }
  translate <0.9, 2.3, D - 0.01>
}
FramedPicture(<1.2, 1.55, D>, 0.7, 0.5, T_Art)
box { <0.4, 0, D - 0.45>, <1.75, 0.8, D - 0.02> texture { T_Teak } }
TableLamp(<1.5, 0.8, D - 0.25>, 0.4, Plain(<0.7, 0.55, 0.35>, 0.5))

// Outside: a tree and the next house.
Tree(<-2.5, -3, 10>, 9, 3, 51)
box { <-12, -3, 15>, <4, 8, 16> Plain(<0.78, 0.7, 0.58>, 0) }
box { <-20, -3.2, 5.3>, <20, -3, 30> Plain(<0.3, 0.35, 0.2>, 0) }
