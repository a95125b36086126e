/*
 * Reads points and boxes from content nodes, reporting a wrong item count on the node itself; the
 * two corners may come in any order, since KubrixBox sorts them axis by axis.
 */
#include "voxel/KubrixPoint.h"

#include "engine/content/Node.h"

namespace Kubrix {

KubrixPoint KubrixPoint::FromNode(const Node& node) {
    const std::vector<Node>& numbers = node.Items();
    if (numbers.size() != 3) node.Fail("a voxel position is [x, y, z]");
    return {numbers[0].Int(), numbers[1].Int(), numbers[2].Int()};
}

KubrixBox KubrixBox::FromNode(const Node& node) {
    const std::vector<Node>& corners = node.Items();
    if (corners.size() != 2) node.Fail("a voxel box is a list of two corners");
    return {KubrixPoint::FromNode(corners[0]), KubrixPoint::FromNode(corners[1])};
}

}  // namespace Kubrix
