// Shop front: a two-storey building on a lane, a paint shop on the ground floor behind two
// rolling shutters (one up, the shelves of tins inside), the signboard panel above them under a
// concrete sunshade, flats with grilled windows above, an electric pole with its wires.
// Surfaces: 1 front wall, 3 shutters, 4 signboard, 5 window frames and grilles,
// 6 sunshades, parapet and bands.
#include "common.inc"

camera {
  location <-2.4, 1.6, -1.6>
  look_at <0.3, 3.7, 6>
  right x * 3 / 4
  up y
  angle 68
}

Daylight(vnormalize(<-0.8, 1.2, -1>), 3.0)

#declare HX0 = -4.0; #declare HX1 = 4.0; #declare HZ = 6; #declare HD = 8; #declare F = 3.7;
#declare T_Asphalt = texture {
  #if (ID) Black #else
  pigment { granite color_map { [0 rgb 0.07] [1 rgb 0.17] } scale 0.05 } normal { granite 0.3 scale 0.02 } finish { ambient 0 diffuse 0.8 }
  #end
}
// The two shutter bays and the windows of the flats above.
#declare Bays = array[2] { <-3.6, -0.25>, <0.25, 3.6> }
#declare ShutterTop = 2.7;
#declare Windows = array[3] { <-3.3, -1.7, F + 0.9>, <-0.8, 0.8, F + 0.9>, <1.7, 3.3, F + 0.9> }

// Front wall with the openings.
difference {
  box { <HX0, 0, HZ>, <HX1, 2 * F + 0.3, HZ + HD> }
  #local I = 0;
  #while (I < 2)
    box { <Bays[I].x, 0.15, HZ - 1>, <Bays[I].y, ShutterTop, HZ + 0.6> }
    #local I = I + 1;
  #end
  #local I = 0;
  #while (I < 3)
    object { WindowHole(Windows[I].x, Windows[I].y, Windows[I].z, Windows[I].z + 1.3) translate z * HZ }
    #local I = I + 1;
  #end
  box { <HX0 - 1, 0.15, HZ + 0.3>, <HX1 + 1, 2 * F + 0.3, HZ + HD - 0.3> }
  Paint(1)
}
box { <HX0 - 0.01, 0, HZ + 0.01>, <HX0 + 0.2, 2 * F + 0.3, HZ + HD> Plain(<0.75, 0.7, 0.6>, 0) }
// Dark flats behind the windows.
box { <HX0 + 0.3, F, HZ + 2.5>, <HX1 - 0.3, 2 * F, HZ + 2.6> Plain(<0.2, 0.18, 0.16>, 0) }
box { <HX0 + 0.3, F, HZ + 0.3>, <HX1 - 0.3, F + 0.15, HZ + 2.6> Plain(<0.3, 0.28, 0.25>, 0) }

// Rolling shutters of corrugated steel: the left one down, the right one rolled up to a
// hand's width under its drum, both with a bottom rail and handles.
#macro ShutterSlats(X0, X1, Y0, Y1)
  box { <X0, Y0, HZ + 0.1>, <X1, Y1, HZ + 0.13> }
  #local Y = Y0 + 0.04;
  #while (Y < Y1)
    cylinder { <X0, Y, HZ + 0.1>, <X1, Y, HZ + 0.1>, 0.018 }
    #local Y = Y + 0.085;
  #end
#end
union {
  ShutterSlats(Bays[0].x, Bays[0].y, 0.15, ShutterTop)
  ShutterSlats(Bays[1].x, Bays[1].y, ShutterTop - 0.35, ShutterTop)
  box { <Bays[0].x - 0.04, ShutterTop - 0.02, HZ + 0.05>, <Bays[0].y + 0.04, ShutterTop + 0.02, HZ + 0.3> }
  box { <Bays[1].x - 0.04, ShutterTop - 0.02, HZ + 0.05>, <Bays[1].y + 0.04, ShutterTop + 0.02, HZ + 0.3> }
  #local I = 0;
  #while (I < 2)
    box { <Bays[I].x - 0.03, 0.15, HZ + 0.05>, <Bays[I].x + 0.02, ShutterTop, HZ + 0.16> }
    box { <Bays[I].y - 0.02, 0.15, HZ + 0.05>, <Bays[I].y + 0.03, ShutterTop, HZ + 0.16> }
    #local I = I + 1;
  #end
  PaintSmooth(3)
}
union {
  box { <Bays[0].x, 0.15, HZ + 0.07>, <Bays[0].y, 0.22, HZ + 0.1> }
  box { <Bays[1].x, ShutterTop - 0.4, HZ + 0.07>, <Bays[1].y, ShutterTop - 0.35, HZ + 0.1> }
  cylinder { <-2.2, 0.25, HZ + 0.07>, <-2.2, 0.25, HZ + 0.02>, 0.015 }
  cylinder { <-1.6, 0.25, HZ + 0.07>, <-1.6, 0.25, HZ + 0.02>, 0.015 }
  box { <-1.95, 0.17, HZ + 0.06>, <-1.85, 0.27, HZ + 0.03> }
  texture { T_Steel }
}

// The paint shop inside the open bay: shelves of tins, a counter, a tube light.
#declare ShopZ = HZ + 0.3;
box { <0.2, 0.15, HZ + 3.5>, <3.7, 2.7, HZ + 3.6> Plain(<0.72, 0.7, 0.62>, 0) }
box { <0.2, 0.14, ShopZ>, <3.7, 0.15, HZ + 3.6> texture { T_Tile } }
box { <0.2, 2.7, ShopZ>, <3.7, 2.72, HZ + 3.6> Plain(<0.8, 0.8, 0.78>, 0) }
union {
  #local S = seed(71);
  #local J = 0;
  #while (J < 5)
    #local Y = 0.4 + J * 0.42;
    box { <0.3, Y - 0.02, HZ + 3.1>, <3.6, Y, HZ + 3.5> texture { T_LightWood } }
    #local X = 0.4;
    #while (X < 3.5)
      #local R = 0.07 + 0.04 * rand(S);
      #local C = <0.2 + 0.8 * rand(S), 0.2 + 0.7 * rand(S), 0.2 + 0.7 * rand(S)>;
      union {
        cylinder { <X, Y, HZ + 3.3>, <X, Y + R * 2.2, HZ + 3.3>, R texture { T_Steel } }
        cylinder { <X, Y + R * 0.5, HZ + 3.3>, <X, Y + R * 1.8, HZ + 3.3>, R + 0.002 Plain(C, 0.3) }
      }
      #local X = X + 2 * R + 0.03;
    #end
    #local J = J + 1;
  #end
}
union {
  box { <0.8, 0.15, HZ + 1.2>, <3.0, 1.0, HZ + 1.7> texture { T_Teak } }
  box { <0.78, 1.0, HZ + 1.18>, <3.02, 1.03, HZ + 1.72> texture { T_Glass } }
  cylinder { <1.0, 2.6, HZ + 2>, <2.8, 2.6, HZ + 2>, 0.015 texture { #if (ID) Black #else pigment { rgb 1 } finish { ambient 0 diffuse 0.2 emission 2 } #end } }
}
// A shade card fan and a few tins on the counter.
#local I = 0;
#while (I < 5)
  box { <0, 0, 0>, <0.05, 0.2, 0.005> rotate z * (I * 12 - 24) translate <1.5, 1.03, HZ + 1.3> Plain(<0.9 - I * 0.15, 0.3 + I * 0.12, 0.2 + I * 0.1>, 0) }
  #local I = I + 1;
#end
cylinder { <2.4, 1.03, HZ + 1.4>, <2.4, 1.25, HZ + 1.4>, 0.09 texture { T_Steel } }

// The signboard panel over the shutters and the sunshade above it; the first-floor band,
// window sunshades, the parapet with its coping and the plinth.
box { <HX0 + 0.1, ShutterTop + 0.08, HZ - 0.08>, <HX1 - 0.1, ShutterTop + 0.72, HZ> Paint(4) }
union {
  box { <HX0 - 0.1, ShutterTop + 0.76, HZ - 0.85>, <HX1 + 0.1, ShutterTop + 0.86, HZ> }
  box { <HX0 - 0.06, F - 0.05, HZ - 0.06>, <HX1 + 0.06, F + 0.12, HZ + HD> }
  #local I = 0;
  #while (I < 3)
    box { <Windows[I].x - 0.25, Windows[I].z + 1.45, HZ - 0.55>, <Windows[I].y + 0.25, Windows[I].z + 1.53, HZ> }
    #local I = I + 1;
  #end
  box { <HX0 - 0.08, 2 * F + 0.3, HZ - 0.08>, <HX1 + 0.08, 2 * F + 1.15, HZ + HD> }
  box { <HX0 - 0.1, 2 * F + 1.15, HZ - 0.1>, <HX1 + 0.1, 2 * F + 1.22, HZ + HD> }
  box { <HX0 - 0.04, 0, HZ - 0.04>, <HX1 + 0.04, 0.15, HZ + HD> }
  Paint(6)
}
union {
  #local I = 0;
  #while (I < 3)
    object { Window(Windows[I].x, Windows[I].y, Windows[I].z, Windows[I].z + 1.3, 0.25) translate z * HZ }
    #local I = I + 1;
  #end
  PaintSmooth(5)
}
#local I = 0;
#while (I < 3)
  object { WindowGlass(Windows[I].x, Windows[I].y, Windows[I].z, Windows[I].z + 1.3, 0.25) translate z * HZ }
  #local I = I + 1;
#end
// Plants on a first-floor sill and clothes drying behind a grille.
object { PottedPlant(<0, 0, 0>, 0.5, 73) scale 0.7 translate <2.5, F + 0.9, HZ - 0.15> }

// The lane, the footpath and its kerb.
box { <-30, -0.05, -20>, <30, -0.04, HZ - 2.6> texture { T_Asphalt } }
box { <-30, -0.05, HZ - 2.6>, <30, 0.14, HZ> texture { T_Concrete } }
box { <-30, -0.05, HZ - 2.65>, <30, 0.15, HZ - 2.55> texture { T_Concrete } }
// An electric pole and its sagging wires along the lane.
union {
  cylinder { <-4.8, 0, HZ - 2.2>, <-4.8, 9, HZ - 2.2>, 0.11 texture { T_Concrete } }
  box { <-5.6, 8.2, HZ - 2.25>, <-4.0, 8.3, HZ - 2.15> texture { T_Concrete } }
  #local K = 0;
  #while (K < 5)
    #local Wz = HZ - 2.2 + (K - 2) * 0.05;
    #local Wy = 8.3 - mod(K, 2) * 0.6;
    #local X = -20;
    #while (X < 20)
      #local Sag0 = 0.35 * (1 - pow(mod(X + 24.8, 20) / 10 - 1, 2));
      #local Sag1 = 0.35 * (1 - pow(mod(X + 1 + 24.8, 20) / 10 - 1, 2));
      cylinder { <X, Wy - Sag0, Wz>, <X + 1, Wy - Sag1, Wz>, 0.008 texture { T_Black } }
      #local X = X + 1;
    #end
    #local K = K + 1;
  #end
}
// Neighbours and a tree behind.
box { <HX1 + 0.05, 0, HZ + 0.4>, <14, 11, HZ + 10> Plain(<0.72, 0.66, 0.58>, 0) }
box { <-14, 0, HZ + 0.6>, <HX0 - 0.05, 5.5, HZ + 10> Plain(<0.62, 0.6, 0.55>, 0) }
Tree(<-6.5, 0, HZ + 2>, 9, 3, 61)
box { <-30, 0, 40>, <30, 14, 41> Plain(<0.7, 0.72, 0.7>, 0) }
