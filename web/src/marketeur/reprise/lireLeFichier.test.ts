// The chosen file read into sheets, or the sentence that says why it cannot be taken over.
import { beforeAll, describe, expect, it } from 'vitest';
import { archiveZip, classeurXlsx } from '../../domaine';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { lireLeFichier } from './lireLeFichier';

beforeAll(chargerLeDomaineConstruit);

const enUtf8 = (texte: string) => new TextEncoder().encode(texte);

// "Nom;Ville\nSociété;Kindia\n" as Windows-1252 writes it: é is one byte, 0xE9.
const WINDOWS_1252 = new Uint8Array([...'Nom;Ville\nSoci'].map((c) => c.charCodeAt(0)).concat([0xe9, 0x74, 0xe9], [...';Kindia\n'].map((c) => c.charCodeAt(0))));

describe('lireLeFichier', () => {
  it.each([
    [
      'anciens.XLS',
      new Uint8Array([1, 2, 3]),
      "« anciens.XLS » est un classeur Excel d'avant 2007 (.xls) : dans Excel, enregistrez-le au format .xlsx (Fichier, Enregistrer sous), puis choisissez-le de nouveau.",
    ],
    [
      'clients.csv',
      enUtf8('Nom;Téléphone\n'),
      "« clients.csv » n'a pas de ligne à reprendre : les titres des colonnes sont en ligne 1, les données dessous.",
    ],
    ['x.xlsx', enUtf8('pas un classeur'), expect.stringMatching(/^« x\.xlsx » ne se lit pas : [a-zé].* Enregistrez-le de nouveau dans Excel, puis choisissez-le\.$/)],
  ])('%s is refused with its sentence', async (nom, octets, message) => {
    expect(await lireLeFichier(nom, octets)).toEqual({ message });
  });

  it('reads a CSV as UTF-8, or as Windows-1252 when its bytes are not UTF-8', async () => {
    for (const octets of [enUtf8('Nom;Ville\nSociété;Kindia\n'), WINDOWS_1252]) {
      expect(await lireLeFichier('clients.csv', octets)).toEqual({
        fichier: { nom: 'clients.csv', premiere: 0, feuilles: [{ nom: null, lignes: [['Nom', 'Ville'], ['Société', 'Kindia']] }] },
      });
    }
  });

  it('reads the sheets of a workbook', async () => {
    const octets = classeurXlsx({ nom: 'Bons', lignes: [['N°', 'Qté'], ['KVR/25/001', 33000]] });
    expect(await lireLeFichier('bons.xlsx', octets)).toEqual({
      fichier: { nom: 'bons.xlsx', premiere: 0, feuilles: [{ nom: 'Bons', lignes: [['N°', 'Qté'], ['KVR/25/001', '33000']] }] },
    });
  });

  it('opens a workbook on its first sheet with a line under its titles', async () => {
    const cellule = (texte: string) => `<c t="inlineStr"><is><t>${texte}</t></is></c>`;
    const feuille = (lignes: string[][]) =>
      `<worksheet><sheetData>${lignes.map((l, i) => `<row r="${i + 1}">${l.map(cellule).join('')}</row>`).join('')}</sheetData></worksheet>`;
    const octets = archiveZip([
      {
        nom: 'xl/workbook.xml',
        contenu: '<workbook><sheets><sheet name="Notes" r:id="r1"/><sheet name="Bons" r:id="r2"/></sheets></workbook>',
      },
      {
        nom: 'xl/_rels/workbook.xml.rels',
        contenu:
          '<Relationships><Relationship Id="r1" Target="worksheets/sheet1.xml"/><Relationship Id="r2" Target="worksheets/sheet2.xml"/></Relationships>',
      },
      { nom: 'xl/worksheets/sheet1.xml', contenu: feuille([['Rien ici']]) },
      { nom: 'xl/worksheets/sheet2.xml', contenu: feuille([['N°'], ['KVR/25/001']]) },
    ]);
    const lu = await lireLeFichier('bons.xlsx', octets);
    expect(lu.fichier?.feuilles.map((f) => f.nom)).toEqual(['Notes', 'Bons']);
    expect(lu.fichier?.premiere).toBe(1);
  });
});
