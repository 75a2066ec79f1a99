// A loose quadtree that files borrowed items by their axis-aligned boxes.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>

/// An axis-aligned box. No order between minimum and maximum is enforced.
class CORVANE_API CQvQuadBox {
public:
    CQvQuadBox() = default;
    CQvQuadBox(double minX, double minY, double maxX, double maxY);

    /// Stores the four bounds as they are.
    void SetBox(double minX, double minY, double maxX, double maxY);
    /// 1 when both the width and the height are positive.
    int IsValid() const;
    /// Negative for a reversed box.
    double Width() const { return m_dMaxX - m_dMinX; }
    /// Negative for a reversed box.
    double Height() const { return m_dMaxY - m_dMinY; }
    /// Adds dx to the width and dy to the height, keeping the centre.
    void Inflate(double dx, double dy);
    /// Writes the four quarters, each anchored at its corner and measuring (1 + ratio) / 2 of this box.
    void Split(CQvQuadBox& upperRight, CQvQuadBox& upperLeft, CQvQuadBox& lowerRight, CQvQuadBox& lowerLeft,
               float ratio) const;
    /// 1 when this box lies inside `outer` without touching its border.
    int IsInside(const CQvQuadBox& outer) const;
    /// 1 when the two boxes overlap or touch.
    int IsOverlaped(const CQvQuadBox& other) const;

    double m_dMinX = 0;
    double m_dMinY = 0;
    double m_dMaxX = 0;
    double m_dMaxY = 0;
};

/// One cell of a CQvQuadTree. It owns its children and borrows its items.
class CORVANE_API CQvQuadNode {
public:
    CQvQuadNode() = default;
    CQvQuadNode(const CQvQuadNode&) = delete;
    CQvQuadNode& operator=(const CQvQuadNode&) = delete;
    ~CQvQuadNode();

    /// A new leaf, which the caller owns.
    static CQvQuadNode* CreateNode(const CQvQuadBox& box);
    /// Gives a leaf its four children; a node that has them is left alone. The level is not used.
    void CreateSubNode(float ratio, int level);
    /// 1 unless the node is a leaf.
    int HasChild() const { return m_pChild[0] != nullptr; }
    /// 1 when items are filed at this very node.
    int HasData() const { return m_arrData.GetSize() > 0; }
    /// Appends an item.
    void AddData(void* item);

    CQvQuadBox m_box;
    CPtrArray m_arrData;            ///< The items, in the order of their insertion.
    CQvQuadNode* m_pChild[4] = {};  ///< All null or all set; counter-clockwise from the upper right.
};

/// Finds the items near a box without visiting all of them. Neighbouring cells overlap, so that a small item on a
/// centre line still sinks to a deep level. Items are never looked at, freed or removed: build a new tree instead.
class CORVANE_API CQvQuadTree {
public:
    CQvQuadTree() = default;
    CQvQuadTree(const CQvQuadTree&) = delete;
    CQvQuadTree& operator=(const CQvQuadTree&) = delete;
    virtual ~CQvQuadTree();

    /// Drops all cells and starts over with the extent scaled by 1 + ratio about its centre.
    void Create(float minX, float minY, float maxX, float maxY, int depth, float ratio);
    /// Files the item in the deepest cell that holds its box and returns that cell. Null, with nothing filed, when
    /// the box reaches beyond the root's or before Create.
    CQvQuadNode* Insert(void* item, float minX, float minY, float maxX, float maxY);
    /// Appends every CQvQuadNode that has items and meets the box, parents first. The items are not tested.
    void Search(float minX, float minY, float maxX, float maxY, CPtrArray& nodes) const;
    /// Appends the box of every leaf.
    void GetBox(CArray<CQvQuadBox, CQvQuadBox&>& boxes) const;
    /// Null before Create.
    CQvQuadNode* GetRootNode() const { return m_pRoot; }

    CQvQuadNode* m_pRoot = nullptr;  ///< Owned.
    int m_nDepth = 10;               ///< The deepest level; the root is level 0. No tree grows beyond level 64.
    double m_dRatio = 0.2;           ///< The overlap of neighbouring cells, as a share of their parent's size.
    int m_nItemCount = -1;           ///< For the owner's use; the tree neither sets nor reads it.

protected:
    /// `level` comes in as the level of the node's parent and goes out as that of the cell returned.
    CQvQuadNode* InsertNode(CQvQuadNode* node, void* item, const CQvQuadBox& box, int& level);
    void SearchNodes(CQvQuadNode* node, const CQvQuadBox& box, CPtrArray& nodes) const;
    void GetBox(CQvQuadNode* node, CArray<CQvQuadBox, CQvQuadBox&>& boxes) const;
};
