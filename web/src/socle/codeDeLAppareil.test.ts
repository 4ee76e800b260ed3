// @vitest-environment jsdom
import { beforeEach, describe, expect, it } from 'vitest';
import { codeDefini, codeValide, definirCode, ESSAIS_MAX, oublierCode, verifierCode } from './codeDeLAppareil';

beforeEach(() => localStorage.clear());

describe('the device code', () => {
  it('is exactly four digits', () => {
    for (const code of ['0000', '4821']) expect(codeValide(code), code).toBe(true);
    for (const code of ['482', '48210', '48 1', '٤٨٢١', '']) expect(codeValide(code), code).toBe(false);
  });

  it('keeps a salted fingerprint, never the code', async () => {
    await definirCode('4821');
    const garde = JSON.parse(localStorage.getItem('am.code') ?? 'null') as { sel: string; empreinte: string };
    expect(atob(garde.sel)).toHaveLength(16);
    expect(atob(garde.empreinte)).toHaveLength(32);
    expect(JSON.stringify(localStorage)).not.toContain('4821');
    await definirCode('4821');
    expect(JSON.parse(localStorage.getItem('am.code') ?? 'null')).not.toEqual(garde);
  });

  it('opens with the right code and not with a wrong one', async () => {
    await definirCode('4821');
    expect(codeDefini()).toBe(true);
    await expect(verifierCode('4821')).resolves.toEqual({ bon: true, essaisRestants: ESSAIS_MAX });
    await expect(verifierCode('4812')).resolves.toEqual({ bon: false, essaisRestants: 4 });
  });

  it('counts five wrong tries in a row down to none', async () => {
    await definirCode('4821');
    const restants = [];
    for (let i = 0; i < 6; i++) restants.push((await verifierCode('0000')).essaisRestants);
    expect(restants).toEqual([4, 3, 2, 1, 0, 0]);
    expect(localStorage.getItem('am.code.essais')).toBe('6');
  });

  it('starts the count again after a right code, or a new code', async () => {
    await definirCode('4821');
    await verifierCode('0000');
    await verifierCode('0000');
    await verifierCode('4821');
    await expect(verifierCode('0000')).resolves.toEqual({ bon: false, essaisRestants: 4 });
    await definirCode('1357');
    await expect(verifierCode('4821')).resolves.toEqual({ bon: false, essaisRestants: 4 });
  });

  it('once forgotten, opens with nothing and counts nothing', async () => {
    await definirCode('4821');
    await verifierCode('0000');
    oublierCode();
    expect(codeDefini()).toBe(false);
    expect(localStorage.getItem('am.code.essais')).toBeNull();
    await expect(verifierCode('4821')).resolves.toEqual({ bon: false, essaisRestants: 0 });
  });

  it('refuses to keep a code that is not four digits', async () => {
    await expect(definirCode('482')).rejects.toThrow();
    expect(codeDefini()).toBe(false);
  });

  it('surfaces a kept code that no longer reads', async () => {
    localStorage.setItem('am.code', '{"sel":');
    await expect(verifierCode('4821')).rejects.toThrow();
    localStorage.setItem('am.code', '{"sel":"AAAA"}');
    await expect(verifierCode('4821')).rejects.toThrow('Le code gardé sur cet appareil est illisible.');
  });
});
