#pragma once

class CAirPoint;

// How a change of a point's dry-air flux travels through the chains of processes. Every
// process keeps the flux from inlet to outlet, except a mixing, whose outlet carries the
// sum of its inlets and whose first inlet carries the share parameter1.
//
// A mixing with a share of 0 (its mixing point moved onto the second inlet) cannot take its
// outlet's flux from its first inlet, nor one with a share of 1 from its second inlet: such
// a step changes nothing, so that no flux becomes infinite, and the walk stops there.

// The point's flux was set by the user (point dialog) or by the room process: the
// processes upstream take it backward through the point's incoming process, then the
// point's forward rule carries it downstream.
void PropagateUserFlux(CAirPoint& point);
