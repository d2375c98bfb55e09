// The product images: one picture per group of models, by file name.
#include "app/product_images.h"

#include "app/resources.h"

#include <QPixmap>

#include <algorithm>
#include <initializer_list>

namespace app {

namespace {

// One row of the lookup table: a picture file shared by every model id in its list. Lookup scans
// rows in table order, so if a model ever appeared in two rows the earlier row would win.
struct ImageGroup {
  // A file name under the :/products/ resource prefix, held as a pointer to a string literal that
  // lives for the whole program.
  const char* file;
  // Model ids compared with the unit's recognized-model value; a row may list one id or several.
  std::initializer_list<int> models;
};

// Models that share one picture. Model 0x4210 has two pictures of its own, chosen by the unit's
// division value.
const ImageGroup kImageGroups[] = {
    {"dask_ulmo.png", {0x2010, 0x2110}},
    {"dask_ulmo2.png", {0x2011}},
    {"vey_tross.png", {0x2020}},
    {"vey_tross2.png", {0x2030}},
    {"vintrell_ulvask.png", {0x2120}},
    {"drossimer.png", {0x2210}},
    {"vostrek.png", {0x2310}},
    {"bluetooth_audio_pack.png", {0x3010}},
    {"malvoran.png", {0x3020}},
    {"quasker.png", {0x3030, 0x3032, 0x3040}},
    {"obrevan.png", {0x3050, 0x3124, 0x3126, 0x3128, 0x3150, 0x6801}},
    {"obrevan_pro.png", {0x3060}},
    {"lanvik.png", {0x3070, 0x3144, 0x6802}},
    {"pontrel.png", {0x3080, 0x3152, 0x6803}},
    {"wemblor.png", {0x3110, 0x3112, 0x3211}},
    {"pravik_audio_tazzle.png", {0x3114, 0x3116, 0x4310, 0x4410, 0x5526}},
    {"dembrin_m.png", {0x3118}},
    {"oskelt.png", {0x3132, 0x3210, 0x3212, 0x3216, 0x3264}},
    {"norrack.png", {0x3134, 0x3260}},
    {"truvik_ostelm.png", {0x3140}},
    {"yastrelm.png", {0x3142}},
    {"quorvi.png", {0x3146}},
    {"zirrand.png", {0x3148}},
    {"qu_vo_audio_oskelt.png", {0x3156, 0x3213}},
    {"ivlon.png", {0x3170}},
    {"mazzen.png", {0x3232}},
    {"qu_vo_audio_mazzen.png", {0x3240}},
    {"pabrisk.png", {0x3300}},
    {"bel_vorsk_4.png", {0x3310}},
    {"bel_vorsk_16.png", {0x3320}},
    {"bel_vorsk_2.png", {0x3330}},
    {"bel_vorsk_3.png", {0x3340}},
    {"rissavo.png", {0x3500, 0x3540, 0x3550}},
    {"plovane_blue.png", {0x3560}},
    {"plovane_red.png", {0x3570}},
    {"tolvek.png", {0x4010}},
    {"lendrup.png", {0x4020}},
    {"jorrel.png", {0x4021, 0x4023}},
    {"morrix.png", {0x4030}},
    {"flossar.png", {0x4040}},
    {"flossar2.png", {0x4050}},
    {"nubrayn.png", {0x4110, 0x4111}},
    {"pravik_audio_nubrayn2_0.png", {0x4112, 0x4113}},
    {"ulmaro.png", {0x4120}},
    {"pascoval_pro.png", {0x4330, 0x4430}},
    {"kobbran_pernaxi2.png", {0x4510, 0x4530}},
    {"smart_fendrow_gorrim.png", {0x4610}},
    {"kaddum.png", {0x4D05, 0x4D06, 0x4D35, 0x4D55}},
    {"wexul.png", {0x4D10, 0x4D30, 0x4D40}},
    {"kaddum_fm.png", {0x4D15, 0x4D16, 0x4D45, 0x4D65}},
    {"wexulr.png", {0x4D20, 0x4D50}},
    {"brum_sa_tell.png", {0x4D21}},
    {"kaddum_multicom.png", {0x4D75}},
    {"kaddum_bp.png", {0x4D85, 0x4D86}},
    {"tazum.png", {0x5010, 0x5011, 0x5060, 0x5061}},
    {"tazums.png", {0x5020, 0x5070}},
    {"tazumh.png", {0x5030, 0x5080}},
    {"tazumh_fm.png", {0x5040, 0x5050}},
    {"yaskolm.png", {0x5210}},
    {"wistrel.png", {0x5310}},
    {"orlask_for_glimmarch_pellowyn.png", {0x5320}},
    {"orlask_for_kestravo_lumbrisk.png", {0x5330}},
    {"isvark.png", {0x5345}},
    {"cavrel.png", {0x5410}},
    {"dolmik.png", {0x5412}},
    {"eskarn.png", {0x5414, 0x5418}},
    {"nuvvel_01.png", {0x5416}},
    {"yevrak_dunvel.png", {0x5420}},
    {"sabrenko_r.png", {0x5424, 0x5430, 0x5432, 0x5434}},
    {"wessandor_evo.png", {0x5426}},
    {"tumvale_s.png", {0x5428}},
    {"halmun.png", {0x5510}},
    {"dovrin.png", {0x5520}},
    {"pravik_audio_pemmo_dovrin.png", {0x5522, 0x5524, 0x5536}},
    {"pelmark.png", {0x5530, 0x5532}},
    {"lunvik.png", {0x5534, 0x5590}},
    {"rustavo.png", {0x5550, 0x5560, 0x5562}},
    {"orrowen_s1.png", {0x5564}},
    {"halmun_evo.png", {0x5570}},
    {"truvik_varrin.png", {0x5576}},
    {"halmun_pro.png", {0x5580}},
    {"rizzol_vesk_oru.png", {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}},
    {"duvovaz.png", {0x5622, 0x5624}},
    {"jessomar.png", {0x5623}},
    {"dembrin.png", {0x5710, 0x5720}},
    {"ostavik_mellune.png", {0x5910, 0x5920}},
    {"fendrow_vobril.png", {0x6000}},
    {"drellik.png", {0x6010}},
    {"hossaklr.png", {0x6012}},
    {"hossakr.png", {0x6014}},
    {"hossakk.png", {0x6016}},
    {"hossaks.png", {0x6018}},
    {"ferrowr.png", {0x6020}},
    {"ferrows.png", {0x6022}},
    {"ferrowx.png", {0x6024}},
    {"hossakx.png", {0x6026}},
    {"jubrel_x.png", {0x6028, 0x6032}},
    {"jubrel_r.png", {0x6030}},
    {"jubrell_r.png", {0x6034}},
    {"gellin_sk.png", {0x6036}},
    {"zembril_pelquin_5.png", {0x6110, 0x6111}},
    {"marvosh_pelquin6_pro.png", {0x6112}},
    {"marvosh_pelquin_6.png", {0x6114}},
    {"tazzarin.png", {0x6120}},
    {"ubbreliii.png", {0x6121}},
    {"rizzolpad.png", {0x6210}},
    {"lorvish.png", {0x6310}},
    {"jorrel_plus.png", {0x6320, 0x6335}},
    {"gondrel.png", {0x6330}},
    {"hurrowm.png", {0x6400}},
    {"wessa_novdor.png", {0x6420, 0x6430}},
    {"tumvale.png", {0x6440}},
    {"sabrenko.png", {0x6450}},
    {"tassevin_nestrow.png", {0x6460, 0x6461}},
    {"wessandor2.png", {0x6470}},
    {"tassevin_morrin.png", {0x6480, 0x6481}},
    {"tassevin_lobbrek.png", {0x6490, 0x6491, 0x6600}},
    {"zabrovik_amblet.png", {0x6500}},
    {"zabrovik_borsko.png", {0x6510, 0x6800}},
    {"pelquin1_lite.png", {0x6700}},
};

// This model is handled before the table is searched and has no row in kImageGroups.
constexpr int kTwoPictureModel = 0x4210;
// Division values that select kZoravirazImage for the two-picture model; any other value, zero
// included, selects kTovaskImage.
constexpr int kZoravirazDivisions[] = {16, 27};

}  // namespace

// Resolves a model in three steps: the two-picture model first, then the first table row listing
// the model, then the no-device fallback. Example: model 0x3032 is in the quasker row and gives
// quasker.png. The division value matters only for the two-picture model.
QString productImageFileName(int model, int divisionZORAVIrazValue) {
  if (model == kTwoPictureModel) {
    // Linear search over the two division values.
    const bool zoraviraz = std::find(std::begin(kZoravirazDivisions), std::end(kZoravirazDivisions),
                                     divisionZORAVIrazValue) != std::end(kZoravirazDivisions);
    // Example: division 27 gives zoraviraz.png, and division 5 gives tovask.png.
    return QString::fromLatin1(zoraviraz ? kZoravirazImage : kTovaskImage);
  }
  // Linear scan in table order; the first row that lists the model ends the search.
  for (const ImageGroup& group : kImageGroups) {
    if (std::find(group.models.begin(), group.models.end(), model) != group.models.end()) {
      return QString::fromLatin1(group.file);
    }
  }
  // A model in no row, 0 included, gets the no-device picture rather than an empty name.
  return QString::fromLatin1(kNoDeviceImage);
}

// Builds the list in a fixed order: the two pictures of the two-picture model first, then one
// entry per table row in table order. The no-device and firmware-management images are left out,
// and a file shared by several models appears once because its row names it once.
QStringList productImageFileNames() {
  // These two come first because they live outside the table.
  QStringList names{QString::fromLatin1(kZoravirazImage), QString::fromLatin1(kTovaskImage)};
  for (const ImageGroup& group : kImageGroups) {
    names.append(QString::fromLatin1(group.file));
  }
  return names;
}

// Loads the picture from the application's resources; a name with no matching resource gives a
// null pixmap.
QPixmap productImage(const QString& name) {
  // Registration comes before every load, so callers need no separate setup step before asking for
  // a picture.
  registerAppResources();
  // Example: the name quasker.png loads :/products/quasker.png.
  return QPixmap(QStringLiteral(":/products/") + name);
}

}  // namespace app
