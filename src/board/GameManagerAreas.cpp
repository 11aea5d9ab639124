// Distances between cells, and the rings that area powers clear.

#include "board/GameManager.h"

#include <algorithm>
#include <cstdlib>

// Takes the stagger of the columns out of the row number.
Cell GameManager::hexUnsquiggleArray(Cell cell) {
    return {cell.x, cell.y + cell.x / 2 - cell.x};
}

// Cube coordinates: one axis for each of a hexagon's three pairs of sides.
Vec3 GameManager::hexGetCalcVector(Cell cell) {
    const Cell axial = hexUnsquiggleArray(cell);
    return {axial.x, axial.y, -axial.x - axial.y};
}

int GameManager::boardRadiusDistance(Cell bPosA, Cell bPosB) const {
    if (boardType != BoardType::Hexagon) return std::max(std::abs(bPosA.x - bPosB.x), std::abs(bPosA.y - bPosB.y));
    const Vec3 apart = glm::abs(hexGetCalcVector(bPosA) - hexGetCalcVector(bPosB));
    return static_cast<int>(std::max({apart.x, apart.y, apart.z}));
}

int GameManager::boardRadiusDistance(const Board& boardA, const Board& boardB) const {
    return boardRadiusDistance(boardA.arrayRef, boardB.arrayRef);
}

BoardList GameManager::getBoardsFromDistance(Cell point, int distMin, int distMax) {
    BoardList rings;
    for (int distance = distMin; distance <= distMax; ++distance)
        for (Board& cell : board)
            if (boardRadiusDistance(point, cell.arrayRef) == distance) rings.push_back(&cell);
    return rings;
}

BoardList GameManager::getBoardsFromDistance(const Board& point, int distMin, int distMax) {
    return getBoardsFromDistance(point.arrayRef, distMin, distMax);
}

BoardList GameManager::getBoardsFromDistance(Cell point, int dist) {
    return getBoardsFromDistance(point, dist, dist);
}

BoardList GameManager::getBoardsFromDistance(const Board& point, int dist) {
    return getBoardsFromDistance(point.arrayRef, dist, dist);
}
