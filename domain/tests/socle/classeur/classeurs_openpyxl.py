"""An independent reader and writer of workbooks for the spreadsheet tests (openpyxl).

  verifier FICHIER   prints the cells of the first sheet as JSON: its name and its rows of values
                     (numbers as numbers, texts as texts, empty cells as null)
  ecrire DOSSIER     writes the workbooks the reader is tested on
  banc FICHIER       writes the benchmarks' workbook: 10 000 rows of 8 columns, deflated
"""
import json
import re
import sys
import zipfile

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904


def verifier(fichier):
    classeur = openpyxl.load_workbook(fichier)
    feuille = classeur.worksheets[0]
    lignes = [list(ligne) for ligne in feuille.iter_rows(values_only=True)]
    print(json.dumps({"nom": feuille.title, "lignes": lignes}, ensure_ascii=False))


def ecrire(dossier):
    classeur = openpyxl.Workbook()
    ventes = classeur.active
    ventes.title = "Ventes"
    ventes["A2"] = "Texte"
    ventes["B2"] = 45880
    ventes["C2"] = 11700.5
    ventes["D2"] = True
    ventes["E2"] = False
    ventes["A5"] = 46027
    ventes["A5"].number_format = "yyyy-mm-dd"
    ventes["B5"] = 46027
    ventes["B5"].number_format = "mm-dd-yy"  # built-in format 14
    ventes["C5"] = 46027
    ventes["D5"] = "a & b <c>"
    ventes["E5"] = 46027.75
    ventes["E5"].number_format = '[Red]"jour "0.00'  # neither a d nor a y outside quotes and brackets
    deuxieme = classeur.create_sheet("Deuxième")
    deuxieme["A1"] = "x"
    deuxieme.merge_cells("A1:B1")  # a merged range reads as its first cell
    classeur.save(f"{dossier}/divers.xlsx")

    classeur = openpyxl.Workbook()
    classeur.epoch = CALENDAR_MAC_1904
    classeur.active["A1"] = 46027
    classeur.active["A1"].number_format = "dd/mm/yyyy"
    classeur.save(f"{dossier}/systeme_1904.xlsx")

    # divers.xlsx without its styles member.
    copier(dossier, "sans_styles.xlsx", {"xl/styles.xml": None})
    # divers.xlsx with its texts in a shared-strings member (rich runs, a phonetic run, an empty item,
    # an index out of range), as spreadsheet programs write them.
    feuille = lire(dossier, "xl/worksheets/sheet1.xml")
    feuille = feuille.replace('<c r="A2" t="inlineStr"><is><t>Texte</t></is></c>', '<c r="A2" t="s"><v>0</v></c>')
    feuille = feuille.replace('<c r="D5" t="inlineStr"><is><t>a &amp; b &lt;c&gt;</t></is></c>',
                              '<c r="D5" t="s"><v>1</v></c><c t="s"><v>2</v></c><c t="s"><v>9</v></c>')
    partages = ('<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3">'
                '<si><t>Texte</t></si>'
                '<si><r><t xml:space="preserve">a &amp; </t></r><r><rPr><b/></rPr><t>b</t></r>'
                '<rPh sb="0" eb="1"><t>phonétique</t></rPh></si><si/></sst>')
    copier(dossier, "textes_partages.xlsx", {"xl/worksheets/sheet1.xml": feuille, "xl/sharedStrings.xml": partages})
    # divers.xlsx with every element of its sheet under a prefix (x:row).
    prefixee = re.sub(r"<(/?)(\w+)", r"<\1x:\2", feuille.replace("<worksheet xmlns=", "<worksheet xmlns:x="))
    copier(dossier, "prefixes.xlsx", {"xl/worksheets/sheet1.xml": prefixee, "xl/sharedStrings.xml": partages})


def lire(dossier, nom):
    with zipfile.ZipFile(f"{dossier}/divers.xlsx") as source:
        return source.read(nom).decode()


def copier(dossier, nom, changements):
    """A copy of divers.xlsx, deflated, with members replaced, added, or left out (None)."""
    with zipfile.ZipFile(f"{dossier}/divers.xlsx") as source, zipfile.ZipFile(
        f"{dossier}/{nom}", "w", zipfile.ZIP_DEFLATED
    ) as copie:
        for membre in source.infolist():
            if membre.filename not in changements:
                copie.writestr(membre, source.read(membre.filename))
        for membre, contenu in changements.items():
            if contenu is not None:
                copie.writestr(membre, contenu)


def banc(fichier):
    classeur = openpyxl.Workbook(write_only=True)
    feuille = classeur.create_sheet("Ventes")
    feuille.append(["Date", "Client", "Produit", "Litres", "Prix", "Montant", "Dépôt", "Camion"])
    for i in range(10_000):
        feuille.append([46027 + i % 365, f"Client {i % 300}", ["Gazole", "Essence", "Pétrole"][i % 3],
                        1000 * (i % 40), 11700.5, 11700.5 * 1000 * (i % 40), "Conakry", f"RC-{i:05d}-A"])
    classeur.save(fichier)


if __name__ == "__main__":
    {"verifier": verifier, "ecrire": ecrire, "banc": banc}[sys.argv[1]](sys.argv[2])
