/*
 * Turns the piece tables that `RegisterChapter` also walks into a list of records, so a size added
 * to a table gets both its template and its record.
 */
#include "content/campaign/campaign_levels.h"
#include "content/campaign/chapter_scenery.h"
#include "content/campaign/scenery_pieces.h"

namespace zarn::content {

config::ChapterPrefabsRegistry CampaignRegistry(int chapter) {
    config::ChapterPrefabsRegistry registry{.name = LookOfChapter(chapter).name};
    // The footprint is in cells, not metres, with no height. The folder and id must match those
    // used at registration, or the record names no template.
    const auto record = [chapter](std::string_view folder, const std::string& id, Piece piece) {
        return config::ChapterItemPrefabRecord{id, TemplateName(chapter, folder, id),
                                               Vector3(piece.width, 0, piece.depth)};
    };
    for (const Piece wall : kWalls) registry.obstacles.push_back(record("Obstacles", Id("Wall", wall), wall));
    for (const Piece pool : kPools) registry.water.push_back(record("Water", Id("Water", pool), pool));
    for (const int length : kSawTracks)
        registry.periodicFeatures.push_back(record("PeriodicFeatures", Id("Saw", {length, 1}), {length, 1}));
    // A track of 3 cells becomes "Saw1x3" with the footprint (1, 0, 3).
    for (const int length : kVerticalSawTracks)
        registry.periodicFeatures.push_back(record("PeriodicFeatures", Id("Saw", {1, length}), {1, length}));
    // No table holds this id, so it must change together with the one in `RegisterChapter`.
    registry.permanentFeatures.push_back(record("PermanentFeatures", "Spikes1x1", {1, 1}));
    return registry;
}

}  // namespace zarn::content
