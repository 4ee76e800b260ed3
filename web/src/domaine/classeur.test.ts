import { readFileSync } from 'node:fs';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import {
  ClasseurIllisible,
  ErreurDuDomaine,
  TYPE_XLSX,
  archiveZip,
  chargerDomaine,
  classeurXlsx,
  colonneDuClasseur,
  crc32,
  enUtf8,
  lireXlsx,
  telechargerClasseur,
} from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

describe('spreadsheets through the WebAssembly module', () => {
  it('reads back what it writes: the same texts, numbers as their decimal text', async () => {
    const octets = classeurXlsx({
      nom: 'Ventes: 11/2026',
      lignes: [
        ['Produit', 'Litres', 'Prix'],
        ['Gazole à 10 %', 45880, 11700.5],
        ['ligne\nsuivante', null, ''],
        [1e21, -0, 'fin'],
      ],
    });
    expect([...octets.subarray(0, 4)]).toEqual([0x50, 0x4b, 0x03, 0x04]);
    expect(await lireXlsx(octets)).toEqual([
      {
        nom: 'Ventes  11 2026',
        lignes: [
          ['Produit', 'Litres', 'Prix'],
          ['Gazole à 10 %', '45880', '11700.5'],
          ['ligne\nsuivante'],
          ['1e+21', '0', 'fin'],
        ],
      },
    ]);
    expect(await lireXlsx(octets.buffer.slice(octets.byteOffset, octets.byteOffset + octets.length) as ArrayBuffer)).toHaveLength(1);
  });

  it('refuses a file that is not a workbook with ClasseurIllisible, a damaged stream with the other error', async () => {
    await expect(lireXlsx(enUtf8('Produit;Litres\n'))).rejects.toThrow(
      new ClasseurIllisible("Ce fichier n'est pas un classeur .xlsx."),
    );
    await expect(lireXlsx(archiveZip([{ nom: 'xl/workbook.xml', contenu: '<workbook/>' }]))).rejects.toThrow(
      ClasseurIllisible,
    );
    const zip = archiveZip([{ nom: 'xl/workbook.xml', contenu: '\x07' }]);
    zip[8] = 8; // the local header's method: deflate
    zip[zip.length - 22 - 46 - 15 + 10] = 8; // and the central one's
    await expect(lireXlsx(zip)).rejects.toThrow(ErreurDuDomaine);
  });

  it('gives the helpers over the bridge, bytes as bytes', () => {
    expect(crc32(enUtf8('123456789'))).toBe(0xcbf43926);
    expect([...enUtf8('é😀')]).toEqual([0xc3, 0xa9, 0xf0, 0x9f, 0x98, 0x80]);
    expect([0, 25, 26, 701].map(colonneDuClasseur)).toEqual(['A', 'Z', 'AA', 'ZZ']);
  });
});

describe('telechargerClasseur', () => {
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it('offers a spreadsheet Blob under its name and releases its address one second later', () => {
    vi.useFakeTimers();
    const cree = vi.fn((_: Blob) => 'blob:classeur');
    const libere = vi.fn();
    const lien = { href: '', download: '', click: vi.fn() };
    vi.stubGlobal('URL', { createObjectURL: cree, revokeObjectURL: libere });
    vi.stubGlobal('document', { createElement: () => lien });
    telechargerClasseur(new Uint8Array([1, 2, 3]), 'situations.xlsx');
    expect(cree.mock.calls[0]![0].type).toBe(TYPE_XLSX);
    expect(lien).toMatchObject({ href: 'blob:classeur', download: 'situations.xlsx' });
    expect(lien.click).toHaveBeenCalledOnce();
    vi.advanceTimersByTime(999);
    expect(libere).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(libere).toHaveBeenCalledWith('blob:classeur');
  });
});
